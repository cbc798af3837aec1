#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"

namespace brennic::testing {
namespace {

// The golden schedules: the JSON output and the snapshot of every plan in
// plans.jsonl, compared byte for byte. BRENNIC_REGENERATE_GOLDEN=1 rewrites
// them instead (see tests/golden/README.md).
const std::string kGoldenDir = BRENNIC_GOLDEN_DIR;

struct GoldenPlan {
  std::string name;
  std::vector<std::string> args;
};

std::vector<GoldenPlan> golden_plans() {
  std::vector<GoldenPlan> plans;
  std::ifstream file(kGoldenDir + "/plans.jsonl");
  for (std::string line; std::getline(file, line);) {
    const nlohmann::json plan = nlohmann::json::parse(line);
    plans.push_back({plan["name"], plan["args"].get<std::vector<std::string>>()});
  }
  return plans;
}

std::string expected_path(const std::string& name, const char* extension) {
  return kGoldenDir + "/expected/" + name + extension;
}

std::string file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool regenerating() {
  const char* flag = std::getenv("BRENNIC_REGENERATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

class Golden : public ::testing::TestWithParam<GoldenPlan> {};

TEST_P(Golden, OutputAndSnapshotAreUnchanged) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const std::string snapshot = scratch.filePath("out.data").toStdString();
  std::vector<std::string> args{"--defaults", "--json", "--tissue-out", snapshot};
  for (const std::string& arg : GetParam().args) {
    args.push_back(arg.rfind("@tissue:", 0) == 0 ? expected_path(arg.substr(8), ".tissue") : arg);
  }
  const CliOutput run = run_cli_with(args);
  ASSERT_NE(run.status, kExitUsage) << run.err;
  const std::string tissue = file_text(snapshot);

  if (regenerating()) {
    write_file(expected_path(GetParam().name, ".json"), run.out);
    if (!tissue.empty()) write_file(expected_path(GetParam().name, ".tissue"), tissue);
    return;
  }
  EXPECT_EQ(run.out, file_text(expected_path(GetParam().name, ".json")));
  EXPECT_TRUE(tissue == file_text(expected_path(GetParam().name, ".tissue")))
      << "the snapshot differs";
}

INSTANTIATE_TEST_SUITE_P(Plans, Golden, ::testing::ValuesIn(golden_plans()),
                         [](const auto& test_info) { return test_info.param.name; });

}  // namespace
}  // namespace brennic::testing
