#include "ui/line_list_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/modal_host.h"
#include "ui/qt_text.h"

namespace brennic {
namespace {

const MessageBoxText kListFull = {
    "This list is full: it holds at most 10 lines.\nDelete a line before adding another.",
    "List full", MessageIcon::information};

QPushButton* panel_button(const char* text, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(text).toLower());
  button->setAutoDefault(false);
  return button;
}

}  // namespace

LineListPanel::LineListPanel(const QString& heading, ModalHost& modals, AskLine ask_line,
                             QWidget* parent)
    : QWidget(parent), modals_(modals), ask_line_(std::move(ask_line)), list_(new QListWidget(this)) {
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSortingEnabled(false);
  auto* add = panel_button("Add", this);
  auto* del = panel_button("Del", this);
  auto* ins = panel_button("Ins", this);
  connect(add, &QPushButton::clicked, this, &LineListPanel::add_line);
  connect(del, &QPushButton::clicked, this, &LineListPanel::delete_line);
  connect(ins, &QPushButton::clicked, this, &LineListPanel::insert_line);
  connect(list_, &QListWidget::itemDoubleClicked, this, &LineListPanel::edit_line);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(del);
  buttons->addWidget(ins);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(heading, this));
  layout->addWidget(list_);
  layout->addLayout(buttons);
}

std::vector<std::string> LineListPanel::lines() const {
  std::vector<std::string> lines;
  for (int row = 0; row < list_->count(); ++row) lines.push_back(std_text(list_->item(row)->text()));
  return lines;
}

void LineListPanel::append_lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (list_->count() >= kMaxListLines) return;
    list_->addItem(qt_text(line));
  }
}

void LineListPanel::replace_lines(const std::vector<std::string>& lines) {
  list_->clear();
  append_lines(lines);
}

int LineListPanel::selected_row() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

bool LineListPanel::refuse_when_full() {
  if (list_->count() < kMaxListLines) return false;
  modals_.show_message(this, kListFull);
  return true;
}

void LineListPanel::add_line() {
  if (refuse_when_full()) return;
  if (const auto line = ask_line_(LineMode::add, {})) put_line(LineMode::add, -1, *line);
}

void LineListPanel::insert_line() {
  if (refuse_when_full()) return;
  const int row = selected_row();
  if (const auto line = ask_line_(LineMode::insert, {})) put_line(LineMode::insert, row, *line);
}

void LineListPanel::delete_line() {
  const int row = selected_row();
  if (row < 0) return;
  delete list_->takeItem(row);
  select_only(nullptr);  // a second Del must not take the next line
}

void LineListPanel::edit_line(QListWidgetItem* item) {
  const int row = item != nullptr ? list_->row(item) : -1;
  if (row < 0) return;
  if (const auto line = ask_line_(LineMode::edit, std_text(item->text()))) {
    put_line(LineMode::edit, row, *line);
  }
}

// Add appends; insert goes before the selected line (at the end without
// one); edit puts the new line at the edited line's place.
void LineListPanel::put_line(LineMode mode, int row, const std::string& line) {
  const QString text = qt_text(line);
  switch (mode) {
    case LineMode::add: list_->addItem(text); break;
    case LineMode::insert: list_->insertItem(row < 0 ? list_->count() : row, text); break;
    case LineMode::edit:
      list_->insertItem(row, text);
      delete list_->takeItem(row + 1);
      select_only(list_->item(row));  // the edited line, not the one below it
      break;
  }
}

// Removing the current item moves the selection to a neighbour; only the
// diver's own choice may select a line.
void LineListPanel::select_only(QListWidgetItem* item) {
  list_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
  if (item == nullptr) list_->clearSelection();
}

}  // namespace brennic
