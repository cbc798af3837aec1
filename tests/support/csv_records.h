#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brennic::testing {

using CsvRecord = std::vector<std::string>;

// Reads CSV as RFC 4180 has it: records end in CR LF, fields are split at
// commas, a field in double quotes may hold commas, CR, LF and doubled
// quotes. Nothing when the text breaks the rules (a bare LF, a quote inside
// an unquoted field, an unclosed quote, a last record without CR LF).
inline std::optional<std::vector<CsvRecord>> csv_records(std::string_view text) {
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"' && field.empty()) {
      for (++i;; ++i) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        field += text[i];
      }
      if (i < text.size() && text[i] != ',' && text[i] != '\r') return std::nullopt;
      continue;
    }
    if (text[i] == ',') {
      record.push_back(std::move(field));
      field.clear();
      ++i;
    } else if (text.substr(i, 2) == "\r\n") {
      record.push_back(std::move(field));
      field.clear();
      records.push_back(std::move(record));
      record.clear();
      i += 2;
    } else if (text[i] == '"' || text[i] == '\r' || text[i] == '\n') {
      return std::nullopt;
    } else {
      field += text[i++];
    }
  }
  if (!record.empty() || !field.empty()) return std::nullopt;
  return records;
}

// A field read as a double, only when the whole field is the number.
inline std::optional<double> csv_number(const std::string& field) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

}  // namespace brennic::testing
