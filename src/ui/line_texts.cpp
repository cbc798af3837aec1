#include "ui/line_texts.h"

#include "plan/decimal_text.h"
#include "plan/line_fields.h"
#include "plan/line_forms.h"
#include "plan/text_ops.h"

namespace brennic {
namespace {

std::string normalised(std::string text, int kind, int decimals) {
  format_choice(kind, decimals, text);
  return text;
}

std::string mix_of(const std::string& o2, const std::string& he) {
  return mix_text(normalised(o2, kChoiceDecimal, 0), normalised(he, kChoiceDecimal, 0));
}

void split_mix(const std::string& mix, std::string& o2, std::string& he) {
  const auto parts = split_at('/', mix);
  o2 = parts[0];
  he = mix.find('/') == std::string::npos ? "0" : parts[1];
}

std::string fourth_part(const LevelTexts& texts) {
  switch (texts.mark) {
    case LevelMark::bailout: return kBailoutMark;
    case LevelMark::semi_closed: return kSemiClosedMark;
    case LevelMark::setpoint: break;
  }
  return normalised(texts.setpoint, kChoiceDecimal, 2);
}

}  // namespace

std::string level_line_from(LevelTexts texts, bool metric, bool closed_circuit) {
  const std::string depth = normalised(texts.depth, metric ? kChoiceDecimal : kChoiceWhole, 0);
  const std::string time = normalised(texts.time, kChoiceDecimal, 0);
  const std::string mix = mix_of(texts.o2, texts.he);
  if (!closed_circuit) return level_line(depth, time, mix);
  return ccr_level_line(depth, time, mix, fourth_part(texts));
}

LevelTexts level_texts_of(const std::string& line, bool closed_circuit) {
  auto parts = split_at(' ', line);
  for (std::string& part : parts) {
    trim_trailing(',', part);
    trim_leading(' ', part);
  }
  LevelTexts texts;
  texts.depth = parts[0];
  texts.time = parts[1];
  split_mix(parts[2], texts.o2, texts.he);
  if (!closed_circuit) return texts;
  texts.setpoint = "0.0";
  if (parts[3].find(kBailoutMark) != std::string::npos) {
    texts.mark = LevelMark::bailout;
  } else if (parts[3].find(kSemiClosedMark) != std::string::npos) {
    texts.mark = LevelMark::semi_closed;
  } else {
    texts.setpoint = parts[3];
  }
  return texts;
}

std::string deco_line_from(DecoTexts texts, bool metric) {
  return deco_gas_line(mix_of(texts.o2, texts.he), texts.switch_depth, metric);
}

DecoTexts deco_texts_of(const std::string& line) {
  std::string mix = line;
  std::string depth;
  if (line.find(' ') != std::string::npos) {
    const auto parts = split_at(' ', line);
    mix = parts[0];
    depth = parts[1];
    cut_unit_suffix(depth);
  }
  DecoTexts texts;
  split_mix(mix, texts.o2, texts.he);
  texts.switch_depth = depth;
  return texts;
}

std::string rate_line_from(const RateTexts& texts) {
  return rate_line(texts.from_depth, texts.to_depth, texts.rate);
}

RateTexts rate_texts_of(const std::string& line) {
  const auto range_and_rate = split_at(',', line);
  RateTexts texts;
  texts.rate = range_and_rate[1];
  trim_leading(' ', texts.rate);
  const auto range = split_at('-', range_and_rate[0]);
  texts.from_depth = range[0];
  texts.to_depth = range[1];
  return texts;
}

}  // namespace brennic
