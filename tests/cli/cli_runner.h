#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_run.h"
#include "cli/stored_data_store.h"

namespace brennic::testing {

struct CliOutput {
  int status = -1;
  std::string out;
  std::string err;

  nlohmann::json json() const { return nlohmann::json::parse(out); }
};

// Runs brennic-cli in-process with the given arguments, on the stored state
// of the data folder; --pdf and --profile by `write_exports` when given.
inline CliOutput run_cli_with(const std::vector<std::string>& args, ExportWriter write_exports = nullptr) {
  std::vector<const char*> argv{"brennic-cli"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  CliOutput result;
  result.status = run_cli(static_cast<int>(argv.size()), argv.data(), out, err, open_stored_data, write_exports);
  result.out = out.str();
  result.err = err.str();
  return result;
}

// One row of the JSON output as "label depth time run mix ppo2 end".
inline std::string row_text(const nlohmann::json& row) {
  return row["label"].get<std::string>() + " " + row["depth_text"].get<std::string>() + " " +
         row["time_text"].get<std::string>() + " " + row["run_text"].get<std::string>() + " " +
         row["mix_text"].get<std::string>() + " " + row["ppo2_text"].get<std::string>() + " " +
         row["end_text"].get<std::string>();
}

inline std::vector<std::string> row_texts(const nlohmann::json& output) {
  std::vector<std::string> rows;
  for (const auto& row : output["rows"]) rows.push_back(row_text(row));
  return rows;
}

// Minutes of a run or stop text ("38", "23:30").
inline double minutes_of(const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return std::stod(text);
  return std::stod(text.substr(0, colon)) + std::stod(text.substr(colon + 1)) / 60.0;
}

// Options of a metric plan: metres, 3 m stops, 9 m/min up and 18 m/min down.
inline std::vector<std::string> metric_options() {
  return {"--set", "depth_unit=1", "--set", "stop_step=3", "--set", "last_stop_oc=3",
          "--set", "last_stop_ccr=3", "--set", "max_depth_o2=6", "--ascent", "150-0, 9",
          "--descent", "0-150, 18"};
}

inline std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace brennic::testing
