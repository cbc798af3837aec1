#pragma once

#include <vector>

#include <QWidget>

#include "ui/pictures/profile_shape.h"
#include "ui/pictures/profile_style.h"

namespace brennic {

// The dive picture on screen, in the palette's colours; the pointer shows
// the row under it (depth, run time, mix, ppO2, END).
class ProfileWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ProfileWidget(QWidget* parent = nullptr);

  void set_schedule(const Schedule& schedule);
  // Several schedules in one picture, the first one's gases first.
  void set_series(std::vector<ProfileSeries> series);
  // An old schedule, drawn grey.
  void set_stale(bool stale);
  bool stale() const { return stale_; }

  const ProfileShape& shape() const { return shape_; }
  ProfileStyle style() const;
  // The text shown for the row under a point of the widget; empty off the dive.
  QString row_tip_at(QPointF point) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  ProfileShape shape_;
  bool stale_ = false;
};

}  // namespace brennic
