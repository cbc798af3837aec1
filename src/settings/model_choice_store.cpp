#include "settings/model_choice_store.h"

#include <QMetaType>

namespace brennic {

ModelChoice read_model_choice(const StoreValues& values) {
  ModelChoice choice;
  if (values.value(QString::fromLatin1(kModelChoiceKey)).toString() == QLatin1String(kZhl16cChoiceText)) {
    choice.family = ModelFamily::zhl16c;
  }
  const auto low = stored_whole_number(values, QString::fromLatin1(kGfLowKey));
  const auto high = stored_whole_number(values, QString::fromLatin1(kGfHighKey));
  if (low && high && gradient_factors_problem({*low, *high}).empty()) choice.gf = {*low, *high};
  return choice;
}

void put_model_choice(StoreValues& values, const ModelChoice& choice) {
  const char* text = choice.family == ModelFamily::zhl16c ? kZhl16cChoiceText : kVpmFamilyChoiceText;
  values.insert(QString::fromLatin1(kModelChoiceKey), QString::fromLatin1(text));
  values.insert(QString::fromLatin1(kGfLowKey), choice.gf.low);
  values.insert(QString::fromLatin1(kGfHighKey), choice.gf.high);
}

ModelChoice load_model_choice() { return read_model_choice(read_store_values()); }

std::string save_model_choice(const ModelChoice& choice) {
  return edit_store([&](StoreValues& values) { put_model_choice(values, choice); });
}

}  // namespace brennic
