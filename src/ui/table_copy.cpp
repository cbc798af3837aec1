#include "ui/table_copy.h"

#include <QStringList>
#include <QTreeWidget>

namespace brennic {
namespace {

QString tab_line(const QTreeWidgetItem& item, int columns) {
  QStringList cells;
  for (int column = 0; column < columns; ++column) cells << item.text(column);
  return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace

QString table_as_text(const QTreeWidget& table) {
  const int columns = table.columnCount();
  QString text = tab_line(*table.headerItem(), columns);
  for (int row = 0; row < table.topLevelItemCount(); ++row) text += tab_line(*table.topLevelItem(row), columns);
  return text;
}

}  // namespace brennic
