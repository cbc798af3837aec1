#include "ui/pictures/profile_style.h"

#include <QPalette>

namespace brennic {
namespace {

// Told apart in colour and in lightness; red is kept for the ceiling.
const std::vector<QColor>& colours_on_light() {
  static const std::vector<QColor> colours = {
      QColor(0x1f, 0x5f, 0xbf), QColor(0xd9, 0x6a, 0x00), QColor(0x1e, 0x8c, 0x3a),
      QColor(0x7b, 0x3f, 0xb5), QColor(0x00, 0x8b, 0x8b), QColor(0x8c, 0x56, 0x2b),
      QColor(0xc2, 0x3b, 0x8f), QColor(0x6b, 0x6b, 0x00)};
  return colours;
}

const std::vector<QColor>& colours_on_dark() {
  static const std::vector<QColor> colours = {
      QColor(0x6c, 0xa8, 0xff), QColor(0xff, 0xa6, 0x4d), QColor(0x5f, 0xd3, 0x7a),
      QColor(0xc3, 0x95, 0xff), QColor(0x4d, 0xd9, 0xd9), QColor(0xd9, 0xa0, 0x6c),
      QColor(0xff, 0x86, 0xcf), QColor(0xd6, 0xd6, 0x4d)};
  return colours;
}

bool is_dark(const QColor& colour) { return colour.lightness() < 128; }

}  // namespace

QColor ProfileStyle::mix_colour(int mix) const {
  if (stale) return stale_colour;
  if (mix_colours.empty()) return text;
  return mix_colours[static_cast<std::size_t>(mix) % mix_colours.size()];
}

ProfileStyle screen_profile_style(const QPalette& palette, const QFont& font) {
  ProfileStyle style;
  style.font = font;
  style.background = palette.color(QPalette::Active, QPalette::Base);
  style.text = palette.color(QPalette::Active, QPalette::Text);
  const bool dark = is_dark(style.background);
  style.grid = dark ? style.background.lighter(190) : style.background.darker(118);
  style.ceiling = dark ? QColor(0xff, 0x6b, 0x6b) : QColor(0xc8, 0x1e, 0x1e);
  style.mix_colours = dark ? colours_on_dark() : colours_on_light();
  style.stale_colour = palette.color(QPalette::Disabled, QPalette::Text);
  return style;
}

ProfileStyle paper_profile_style(const QFont& font) {
  ProfileStyle style;
  style.font = font;
  style.background = Qt::white;
  style.text = Qt::black;
  style.grid = QColor(0xd0, 0xd0, 0xd0);
  style.ceiling = QColor(0xc8, 0x1e, 0x1e);
  style.mix_colours = colours_on_light();
  style.stale_colour = QColor(0x9a, 0x9a, 0x9a);
  return style;
}

}  // namespace brennic
