#pragma once

#include <QString>

class QTreeWidget;

namespace brennic {

// The whole table as tab-separated text: the headings, then every row as
// shown, each line ended by a line feed.
QString table_as_text(const QTreeWidget& table);

}  // namespace brennic
