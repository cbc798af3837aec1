#include <gtest/gtest.h>

#include <regex>

#include <QImage>
#include <QProcess>
#include <QXmlStreamReader>

#include "cli/cli_runner.h"
#include "export/write_exports.h"
#include "support/reference_dives.h"
#include "support/temp_home.h"
#include "ui/pictures/profile_shape.h"

namespace brennic::testing {
namespace {

// brennic-cli-export, in-process.
CliOutput run_export_with(const std::vector<std::string>& args) { return run_cli_with(args, write_exports); }

// The 100 m trimix plan: 25 minutes on 10/70, then 21/35, 50 and oxygen.
std::vector<std::string> trimix_100m() {
  return joined(joined({"--defaults"}, metric_options()),
                {"--level", "100, 25, 10/70", "--deco", "21/35", "--deco", "50", "--deco", "100"});
}

// What a poppler tool prints, or the test fails when it cannot run.
QString poppler(const char* tool, const QStringList& arguments) {
  QProcess process;
  process.start(QString::fromLatin1(tool), arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << tool << " did not run (poppler-utils, scripts/install-deps.sh): "
                  << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

std::string pdf_text(const QString& pdf) {
  return poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).toStdString();
}

// A row as the slate sets it: its cells left to right on one line.
std::regex row_pattern(const nlohmann::json& row) {
  std::string pattern;
  for (const char* key : {"label", "depth_text", "time_text", "run_text", "mix_text", "ppo2_text", "end_text"}) {
    std::string cell = row[key].get<std::string>();
    if (std::string(key) == "mix_text" && cell.size() > 2 && cell.substr(cell.size() - 2) == "/0") {
      cell.resize(cell.size() - 2);
    }
    pattern += (pattern.empty() ? "" : " +") + std::regex_replace(cell, std::regex(R"([.+*?^$()\[\]{}|\\])"), R"(\$&)");
  }
  return std::regex(pattern);
}

class CliExport : public TempHome {
 protected:
  std::string file(const char* name) const { return path(name).toStdString(); }
};

// Every row of the schedule and every assumption it rests on, on either
// paper; the first page of the A4 slate goes beside the screenshots.
TEST_F(CliExport, ThePdfSlateHoldsEveryRowAndTheAssumptions) {
  const CliOutput json = run_cli_with(joined(trimix_100m(), {"--json"}));
  ASSERT_EQ(json.status, kExitSchedule) << json.err;
  const nlohmann::json rows = json.json()["rows"];
  ASSERT_GT(rows.size(), 30u);

  for (const auto& [paper, size] : {std::pair{"A4", "595 x 842"}, std::pair{"Letter", "612 x 792"}}) {
    SCOPED_TRACE(paper);
    const CliOutput run = run_export_with(joined(trimix_100m(), {"--pdf", file("slate.pdf"), "--paper", paper}));
    ASSERT_EQ(run.status, kExitSchedule) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(poppler("pdfinfo", {path("slate.pdf")}).toStdString().find(size), std::string::npos);
    const std::string text = pdf_text(path("slate.pdf"));
    for (const auto& row : rows) {
      EXPECT_TRUE(std::regex_search(text, row_pattern(row))) << row_text(row);
    }
    for (const char* words :
         {"Dive plan", "Model", "VPM-B +2", "metres, salt water", "sea level; depth gauge calibrated at sea level",
          "0-150, 18 (from-to m, m/min)", "150-0, 9 (from-to m, m/min)", "every 3 m, last stop 3 m, minimum stop 1:00",
          "up to 28 % O2 1.4, 28-45 % 1.5, 45-99 % 1.6; 100 % O2 from 6 m", "100, 25, 10/70", "21/35; 50; 100",
          "CNS after dive", "OTU", "Deco zone start", "10/70 =", "Contingencies", "Deeper +3 m", "Lost gas: 50",
          "DANGER: ppO2 0.10", "Brennic is a planning tool."}) {
      EXPECT_NE(text.find(words), std::string::npos) << words;
    }
    if (std::string(paper) == "A4") {
      QDir().mkpath(QStringLiteral(BRENNIC_SCREENS_DIR));
      poppler("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                           path("slate.pdf"), QStringLiteral(BRENNIC_SCREENS_DIR "/slate_trimix_100m")});
      EXPECT_FALSE(QImage(QStringLiteral(BRENNIC_SCREENS_DIR "/slate_trimix_100m.png")).isNull());
    }
  }
}

// The profile in SVG: well-formed XML, each leg one path (a leg that
// travels on one gas and holds its depth on another, two).
TEST_F(CliExport, TheSvgProfileIsWellFormedWithOnePathPerLeg) {
  const CliOutput run = run_export_with(joined(trimix_100m(), {"--profile", file("profile.svg")}));
  ASSERT_EQ(run.status, kExitSchedule) << run.err;
  const QByteArray svg = file_bytes(path("profile.svg"));
  QXmlStreamReader xml(svg);
  int paths = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("path")) ++paths;
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

  const ProfileShape shape = profile_shape(calculate_lines(trimix_100m_lines()).outcome.schedule);
  int pieces = 0;
  for (const ProfileLeg& leg : shape.series.front().legs) {
    const bool travels = leg.start.minutes != leg.turn.minutes || leg.start.depth != leg.turn.depth;
    const bool holds = leg.turn.minutes != leg.end.minutes || leg.turn.depth != leg.end.depth;
    pieces += leg.travel_mix == leg.hold_mix ? (travels || holds ? 1 : 0) : int(travels) + int(holds);
  }
  EXPECT_EQ(shape.series.front().legs.size(), run_cli_with(joined(trimix_100m(), {"--json"})).json()["rows"].size());
  EXPECT_EQ(paths, pieces);
  EXPECT_GE(paths, static_cast<int>(shape.series.front().legs.size()));
}

TEST_F(CliExport, ThePngProfileIsAPictureOfTheDive) {
  const CliOutput run = run_export_with(joined(trimix_100m(), {"--profile", file("profile.PNG")}));
  ASSERT_EQ(run.status, kExitSchedule) << run.err;
  const QImage image(path("profile.PNG"), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(2400, 1200));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
}

// What cannot be exported is said before anything is calculated; a plan
// with no schedule writes nothing.
TEST_F(CliExport, ExportsThatCannotBeMadeWriteNothing) {
  struct Case {
    std::vector<std::string> options;
    int status;
    const char* message;
  };
  const std::vector<Case> cases{
      {{"--profile", file("profile.gif")}, kExitUsage, "expected a file name ending in .svg or .png"},
      {{"--pdf", file("slate.pdf"), "--paper", "A3"}, kExitUsage, "expected A4 or Letter"},
      {{"--paper", "A4"}, kExitUsage, "--paper is the paper of --pdf"},
      {{"--pdf", path("").toStdString()}, kExitUsage, "--pdf: "},
      {{"--pdf", file("slate.pdf"), "--compare", "vpm-b", "zhl16c"}, kExitUsage, "cannot be used with --compare"},
  };
  for (const Case& c : cases) {
    const CliOutput run = run_export_with(joined(trimix_100m(), c.options));
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // A level without a time: no dive to calculate.
  const CliOutput refused = run_export_with(
      {"--defaults", "--level", "150, -, 18/35", "--pdf", file("slate.pdf"), "--profile", file("profile.svg")});
  EXPECT_EQ(refused.status, kExitPlanFailed) << refused.err;
  EXPECT_FALSE(QFile::exists(path("slate.pdf")));
  EXPECT_FALSE(QFile::exists(path("profile.svg")));
}

}  // namespace
}  // namespace brennic::testing
