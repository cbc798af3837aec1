#include "slate/profile_files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "slate/export_file.h"
#include "ui/pictures/paint_profile.h"

namespace brennic {
namespace {

// A picture 1200 x 600 at 96 dots per inch: a page's width, legible
// when shown at half its size.
constexpr int kWidth = 1200;
constexpr int kHeight = 600;
constexpr int kPngScale = 2;  // the PNG at twice the pixels, for print and dense screens

void paint(QPaintDevice& device, const Schedule& schedule, int width, int height) {
  QPainter painter(&device);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(10);
  paint_profile(painter, QRectF(0, 0, width, height), profile_shape(schedule), paper_profile_style(font));
}

}  // namespace

QByteArray profile_svg(const Schedule& schedule) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(kWidth, kHeight));
  svg.setViewBox(QRect(0, 0, kWidth, kHeight));
  svg.setResolution(96);
  svg.setTitle(QStringLiteral("Dive profile"));
  svg.setDescription(QStringLiteral("Made by Brennic"));
  paint(svg, schedule, kWidth, kHeight);
  return buffer.data();
}

QByteArray profile_png(const Schedule& schedule) {
  QImage image(kWidth * kPngScale, kHeight * kPngScale, QImage::Format_RGB32);
  constexpr double kDotsPerMetre = 96 * kPngScale / 0.0254;
  image.setDotsPerMeterX(static_cast<int>(kDotsPerMetre));
  image.setDotsPerMeterY(static_cast<int>(kDotsPerMetre));
  image.fill(Qt::white);
  paint(image, schedule, image.width(), image.height());
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return buffer.data();
}

std::string write_profile_file(const std::string& path, const Schedule& schedule) {
  const auto format = picture_format(path);
  if (!format) return "expected a file name ending in .svg or .png";
  return write_export(path, *format == PictureFormat::svg ? profile_svg(schedule) : profile_png(schedule));
}

}  // namespace brennic
