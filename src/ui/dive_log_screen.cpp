#include "ui/dive_log_screen.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "settings/dive_log.h"
#include "ui/handheld_scale.h"
#include "ui/log_lines.h"
#include "ui/qt_text.h"

namespace brennic {

DiveLogScreen::DiveLogScreen(QWidget* parent) : QDialog(parent), list_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Dive Log"));
  list_->setObjectName(QStringLiteral("log"));
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setWordWrap(false);
  for (const std::string& line : log_lines(read_log())) list_->addItem(qt_text(line));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
  const double scale = handheld_scale(*this);
  resize(scaled(240, scale), scaled(294, scale));
}

}  // namespace brennic
