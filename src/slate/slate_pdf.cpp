#include "slate/slate_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include "slate/export_file.h"
#include "slate/paint_slate.h"

namespace brennic {
namespace {

constexpr int kPdfDotsPerInch = 300;
constexpr double kMarginMillimetres = 12.0;

}  // namespace

QByteArray slate_pdf(const SlateContent& slate, PaperSize paper) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QString::fromStdString(slate.title));
    pdf.setCreator(QStringLiteral("Brennic"));
    pdf.setResolution(kPdfDotsPerInch);
    pdf.setPageLayout(QPageLayout(page_size(paper), QPageLayout::Portrait,
                                  QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                            kMarginMillimetres),
                                  QPageLayout::Millimeter));
    paint_slate(pdf, slate);
  }
  return buffer.data();
}

std::string write_slate_pdf(const std::string& path, const SlateContent& slate, PaperSize paper) {
  return write_export(path, slate_pdf(slate, paper));
}

}  // namespace brennic
