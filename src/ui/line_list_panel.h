#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

class QListWidget;
class QListWidgetItem;

namespace brennic {

class ModalHost;

enum class LineMode { add, insert, edit };

// The most lines one list holds: the store keeps ten of each.
inline constexpr int kMaxListLines = 10;

// A headed list of lines with "Add", "Del" and "Ins" under it; a
// double-click edits a line. The line itself comes from a dialog.
class LineListPanel : public QWidget {
  Q_OBJECT

 public:
  // Runs the line dialog in the mode (with the edited line in edit mode);
  // the new line, or nothing when the user cancelled.
  using AskLine = std::function<std::optional<std::string>(LineMode mode, const std::string& line)>;

  LineListPanel(const QString& heading, ModalHost& modals, AskLine ask_line, QWidget* parent);

  QListWidget* list() const { return list_; }
  std::vector<std::string> lines() const;
  // Appends up to the list's capacity.
  void append_lines(const std::vector<std::string>& lines);
  // The list holds these lines instead, none selected.
  void replace_lines(const std::vector<std::string>& lines);

  void add_line();
  void insert_line();
  void delete_line();
  void edit_line(QListWidgetItem* item);

 private:
  int selected_row() const;  // -1 when none
  bool refuse_when_full();
  void put_line(LineMode mode, int row, const std::string& line);
  void select_only(QListWidgetItem* item);

  ModalHost& modals_;
  AskLine ask_line_;
  QListWidget* list_;
};

}  // namespace brennic
