#include <gtest/gtest.h>

#include <sstream>

#include "cli/batch_run.h"
#include "cli/cli_runner.h"
#include "support/generated_plans.h"
#include "support/temp_home.h"

namespace brennic::testing {
namespace {

class CliBatch : public TempHome {
 protected:
  std::string file(const std::string& name) const { return path(QString::fromStdString(name)).toStdString(); }

  // The batch lines: generated plans, with a line that is not a plan every
  // `broken_every` lines.
  std::vector<std::string> batch_of(std::size_t count, std::size_t broken_every, unsigned seed) const {
    PlanGenerator generator(seed);
    const std::vector<std::string> broken = broken_batch_lines();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
      lines.push_back(i % broken_every == broken_every - 1 ? broken[(i / broken_every) % broken.size()]
                                                            : plan_document_line(generator.next()));
    }
    return lines;
  }

  void write_lines(const std::string& name, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    write_bytes(path(QString::fromStdString(name)), QByteArray::fromStdString(text));
  }

  // The output lines of a batch run, parsed.
  static std::vector<nlohmann::json> results(const CliOutput& run) {
    std::vector<nlohmann::json> parsed;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
    return parsed;
  }

  // The line as a plan file of its own, calculated alone.
  CliOutput one_by_one(const std::string& line, const std::vector<std::string>& more = {}) const {
    write_bytes(path("one.json"), QByteArray::fromStdString(line));
    return run_cli_with(joined({"--defaults", "--json", "--plan", file("one.json")}, more));
  }
};

// Every plan of a batch calculated on several threads gives the JSON it
// gives alone, in the order of the lines; a line that is not a plan gives
// its own error and the batch goes on.
TEST_F(CliBatch, EveryLineGivesWhatItGivesAloneInTheOrderOfTheLines) {
  const std::vector<std::string> lines = batch_of(400, 37, 15);
  write_lines("batch.jsonl", lines);
  const CliOutput batch = run_cli_with({"--defaults", "--batch", file("batch.jsonl"), "--jobs", "4"});
  EXPECT_EQ(batch.status, kExitUsage) << "some lines are not plans";
  const std::vector<nlohmann::json> output = results(batch);
  ASSERT_EQ(output.size(), lines.size());
  int schedules = 0;
  int refused = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    nlohmann::json result = output[i];
    ASSERT_EQ(result["index"], i);
    result.erase("index");
    const CliOutput alone = one_by_one(lines[i]);
    if (alone.status == kExitUsage) {
      EXPECT_EQ(result, (nlohmann::json{{"ok", false}, {"message", result["message"]}})) << i;
      const std::string message = result["message"];
      EXPECT_EQ(message.rfind(file("batch.jsonl") + ":" + std::to_string(i + 1) + ":", 0), 0u) << message;
      continue;
    }
    EXPECT_EQ(result, alone.json()) << "line " << i + 1;
    schedules += alone.status == kExitSchedule;
    refused += alone.status == kExitPlanFailed;
  }
  EXPECT_GT(schedules, 300);
  EXPECT_GT(refused, 0) << "the generated plans include refused ones";
}

TEST_F(CliBatch, OneThreadOrManyWriteTheSameBytes) {
  write_lines("batch.jsonl", batch_of(120, 1000, 7));
  const CliOutput one = run_cli_with({"--defaults", "--batch", file("batch.jsonl"), "--jobs", "1"});
  const CliOutput many = run_cli_with({"--defaults", "--batch", file("batch.jsonl"), "--jobs", "16"});
  const CliOutput all_cores = run_cli_with({"--defaults", "--batch", file("batch.jsonl")});
  EXPECT_NE(one.status, kExitUsage) << one.err;
  EXPECT_EQ(many.out, one.out);
  EXPECT_EQ(all_cores.out, one.out);
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 120);
}

// Every plan starts from the state before the dives, as a single run does.
TEST_F(CliBatch, EveryPlanStartsFromTheSameTissueState) {
  run_cli_with({"--defaults", "--level", "150, 30, 18/35", "--deco", "50", "--tissue-out", file("first.data")});
  std::vector<std::string> lines = batch_of(6, 1000, 3);
  for (std::string& line : lines) {
    PlanDocument plan = *read_plan_document(line, {"x", 1}).document;
    plan.page.si_hours = "2";
    line = plan_document_line(plan);
  }
  write_lines("batch.jsonl", lines);
  const CliOutput batch =
      run_cli_with({"--defaults", "--batch", file("batch.jsonl"), "--tissue-in", file("first.data")});
  const std::vector<nlohmann::json> output = results(batch);
  ASSERT_EQ(output.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    nlohmann::json result = output[i];
    result.erase("index");
    EXPECT_EQ(result, one_by_one(lines[i], {"--tissue-in", file("first.data")}).json()) << i;
  }
  EXPECT_GT(output[0]["cns_before"].get<double>(), 0.0);
}

TEST_F(CliBatch, TheBatchItselfMustBeReadable) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"--defaults", "--batch", file("missing.jsonl")},
       file("missing.jsonl") + ": there is no such file (give - to read the plans from standard input)"},
      {{"--defaults", "--batch", file("")}, "is a folder, not a regular file"},
      {{"--defaults", "--batch", "-", "--level", "150, 20, 21"}, "excludes --batch"},
      {{"--defaults", "--jobs", "4"}, "--jobs requires --batch"},
      {{"--defaults", "--batch", "-", "--jobs", "0"}, "--jobs"},
  };
  for (const Case& c : cases) {
    const CliOutput run = run_cli_with(c.args);
    EXPECT_EQ(run.status, kExitUsage) << c.says;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  write_bytes(path("empty.jsonl"), "");
  const CliOutput empty = run_cli_with({"--defaults", "--batch", file("empty.jsonl")});
  EXPECT_EQ(empty.status, kExitSchedule);
  EXPECT_EQ(empty.out, "");
}

TEST(BatchLines, OneLineEachUpToALineFeed) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(batch_lines(""), Lines{});
  EXPECT_EQ(batch_lines("a\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(batch_lines("a\r\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(batch_lines("a\n\nb\n"), (Lines{"a", "", "b"})) << "an empty line is a line: it gets its error";
  EXPECT_EQ(batch_lines("\n"), Lines{""});
}

}  // namespace
}  // namespace brennic::testing
