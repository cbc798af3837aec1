#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "gui_application.h"
#include "support/reference_dives.h"
#include "ui/pictures/paint_profile.h"

namespace brennic {
namespace {

class PaintProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::gui();
    const testing::CalculatedPlan dive = testing::calculate_lines(testing::trimix_100m_lines());
    ASSERT_TRUE(dive.ok()) << dive.message();
    schedule = dive.schedule();
    shape = profile_shape(schedule);
  }

  QImage painted(const ProfileStyle& style, QSize size = {1400, 600}) const {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::magenta);  // whatever is left unpainted shows
    QPainter painter(&image);
    paint_profile(painter, QRectF(QPointF(0, 0), size), shape, style);
    return image;
  }

  ProfileFrame frame_on(const QImage& image) const {
    return profile_frame(QRectF(image.rect()), shape, paper_profile_style(), &image);
  }

  static void save(const QImage& image, const char* name) {
    const QString folder = QStringLiteral(BRENNIC_SCREENS_DIR);
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
  }

  Schedule schedule;
  ProfileShape shape;
};

int colour_distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

TEST_F(PaintProfileTest, EachStopIsALevelStepInTheColourOfItsGas) {
  const ProfileStyle style = paper_profile_style();
  const QImage image = painted(style);
  save(image, "profile_trimix_100m");
  const ProfileFrame frame = frame_on(image);
  int checked = 0;
  for (const ProfileLeg* step : stop_steps(shape.series[0])) {
    const QPointF from = frame.at(step->turn);
    const QPointF to = frame.at(step->end);
    if (to.x() - from.x() < 8) continue;  // too short to look at beside its ends
    const int y = static_cast<int>(std::floor(from.y()));
    // Level: a quarter and three quarters along, the line is at the stop's depth.
    for (double along : {0.25, 0.75}) {
      const int x = static_cast<int>(std::floor(from.x() + (to.x() - from.x()) * along));
      EXPECT_LT(colour_distance(image.pixelColor(x, y), style.mix_colour(step->hold_mix)), 60)
          << "stop at " << step->turn.depth << " m, " << along << " along";
    }
    ++checked;
  }
  EXPECT_GE(checked, 15);
  EXPECT_EQ(image.pixelColor(2, 2), style.background) << "the whole area is painted";
}

TEST_F(PaintProfileTest, AStaleScheduleIsPaintedInTheStaleColour) {
  ProfileStyle style = paper_profile_style();
  style.stale = true;
  const QImage image = painted(style);
  const ProfileFrame frame = frame_on(image);
  const ProfileLeg& level = shape.series[0].legs[1];
  const QPointF middle = (frame.at(level.turn) + frame.at(level.end)) / 2;
  const QPoint pixel(static_cast<int>(middle.x()), static_cast<int>(std::floor(middle.y())));
  EXPECT_LT(colour_distance(image.pixelColor(pixel), style.stale_colour), 60);
}

TEST_F(PaintProfileTest, TheLegendAndScalesAreWrittenInAnSvgFile) {
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setSize(QSize(1000, 450));
  generator.setViewBox(QRect(0, 0, 1000, 450));
  {
    QPainter painter(&generator);
    paint_profile(painter, QRectF(0, 0, 1000, 450), shape, paper_profile_style());
  }
  const QString text = QString::fromUtf8(svg.data());
  for (const char* word : {">10/70<", ">21/35<", ">50<", ">100<", ">Ceiling<", ">depth (m)<", ">run time (min)<"}) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(word))) << word;
  }
}

// One routine for screen, image and paper: on a device of four times the
// resolution the picture has the same layout, four times the pixels.
TEST_F(PaintProfileTest, ThePictureScalesWithTheResolutionOfItsDevice) {
  QImage screen(1000, 450, QImage::Format_ARGB32);
  QImage fine(4000, 1800, QImage::Format_ARGB32);
  fine.setDotsPerMeterX(screen.dotsPerMeterX() * 4);
  fine.setDotsPerMeterY(screen.dotsPerMeterY() * 4);
  const ProfileFrame small = frame_on(screen);
  const ProfileFrame large = frame_on(fine);
  EXPECT_EQ(large.minutes_span, small.minutes_span);
  EXPECT_EQ(large.depth_span, small.depth_span);
  EXPECT_EQ(large.legend.size(), small.legend.size());
  const QRectF scaled(small.plot.topLeft() * 4, small.plot.size() * 4);
  EXPECT_NEAR(large.plot.left(), scaled.left(), 12);
  EXPECT_NEAR(large.plot.top(), scaled.top(), 12);
  EXPECT_NEAR(large.plot.width(), scaled.width(), 24);
  EXPECT_NEAR(large.plot.height(), scaled.height(), 24);

  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    QPainter painter(&writer);
    paint_profile(painter, QRectF(0, 0, writer.width(), writer.height() / 3.0), shape, paper_profile_style());
  }
  EXPECT_TRUE(pdf.data().startsWith("%PDF"));
  EXPECT_GT(pdf.data().size(), 2000);
}

TEST_F(PaintProfileTest, WithoutASchedulePlainScalesAreDrawn) {
  const ProfileShape nothing = profile_shape(std::vector<ProfileSeries>{});
  QImage image(600, 300, QImage::Format_ARGB32);
  QPainter painter(&image);
  paint_profile(painter, QRectF(image.rect()), nothing, paper_profile_style());
  const ProfileFrame frame = profile_frame(QRectF(image.rect()), nothing, paper_profile_style(), &image);
  EXPECT_EQ(frame.minutes_span, 60.0);
  EXPECT_EQ(frame.depth_span, 100.0) << "feet when nothing says metres";
  EXPECT_TRUE(frame.legend.empty());
}

}  // namespace
}  // namespace brennic
