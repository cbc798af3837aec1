#include <gtest/gtest.h>

#include <cstring>

#include <QFileInfo>

#include "settings/dive_log.h"
#include "settings/storage_location.h"
#include "settings/tissue_file.h"
#include "support/file_size_limit.h"
#include "support/temp_home.h"

namespace brennic {
namespace {

using Lines = std::vector<std::string>;

TissueSnapshot sample_snapshot(double tension) {
  TissueSnapshot snapshot;
  snapshot.p_n2.fill(tension);
  snapshot.p_he[15] = 3.5;
  snapshot.max_gradient[0] = 1.25;
  snapshot.cns = 12.5;
  snapshot.flags = kSnapshotValid | kSnapshotMetres;
  return snapshot;
}

QByteArray snapshot_bytes(const TissueSnapshot& snapshot) {
  return QByteArray(reinterpret_cast<const char*>(&snapshot), kTissueSnapshotSize);
}

QByteArray utf16le(const std::string& ascii) {
  QByteArray bytes;
  for (char c : ascii) {
    bytes.append(c);
    bytes.append('\0');
  }
  return bytes;
}

class TissueFile : public testing::TempHome {
 protected:
  QString tissue_path() const { return path("vpm_tissue.data"); }
};

TEST_F(TissueFile, FileSizeDecidesWhetherTheSnapshotIsValid) {
  const QByteArray image = snapshot_bytes(sample_snapshot(24.85));
  struct Case {
    qsizetype size;
    bool valid;
  };
  for (const Case c : {Case{911, false}, Case{912, true}, Case{2000, true}}) {
    write_bytes(tissue_path(), (image + QByteArray(2000, '\x7f')).left(c.size));
    TissueSnapshot tissue_in;
    tissue_in.flags = kSnapshotValid;
    read_tissue_file(tissue_in);
    EXPECT_EQ(snapshot_valid(tissue_in), c.valid) << c.size << " bytes";
    EXPECT_EQ(tissue_in.p_n2[15], 24.85) << "delivered bytes stay, " << c.size << " bytes";
    EXPECT_EQ(tissue_in.cns, 12.5);
    if (c.valid) {
      EXPECT_EQ(snapshot_bytes(tissue_in), image);
    }
  }
}

TEST_F(TissueFile, MissingFileGivesAnInvalidSnapshot) {
  TissueSnapshot tissue_in = sample_snapshot(10.0);
  read_tissue_file(tissue_in);
  EXPECT_FALSE(snapshot_valid(tissue_in));
  EXPECT_EQ(tissue_in.p_n2[0], 10.0);
}

TEST_F(TissueFile, WriteReplacesTheFileWithExactly912Bytes) {
  write_bytes(tissue_path(), QByteArray(2000, 'x'));
  const TissueSnapshot tissue_out = sample_snapshot(32.8);
  EXPECT_TRUE(write_tissue_file(tissue_out));
  EXPECT_EQ(file_bytes(tissue_path()), snapshot_bytes(tissue_out));

  TissueSnapshot read_back;
  read_tissue_file(read_back);
  EXPECT_EQ(snapshot_bytes(read_back), snapshot_bytes(tissue_out));
}

TEST_F(TissueFile, WriteCreatesAMissingDataFolder) {
  use_home(path("new/folder"));
  EXPECT_TRUE(write_tissue_file(sample_snapshot(1.0)));
  EXPECT_EQ(QFileInfo(path("new/folder/vpm_tissue.data")).size(), 912);
}

TEST_F(TissueFile, WriteFailsWhenTheDataFolderCannotExist) {
  write_bytes(path("plain_file"), "not a folder");
  use_home(path("plain_file/data"));
  EXPECT_FALSE(write_tissue_file(sample_snapshot(1.0)));
  EXPECT_EQ(file_bytes(path("plain_file")), "not a folder");
}

TEST_F(TissueFile, InterruptedWriteLeavesThePreviousFileWhole) {
  const QByteArray previous = snapshot_bytes(sample_snapshot(24.85));
  write_bytes(tissue_path(), previous);
  {
    const testing::FileSizeLimit limit(600);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(write_tissue_file(sample_snapshot(99.0)));
  }
  EXPECT_EQ(file_bytes(tissue_path()), previous);
  EXPECT_EQ(QDir(path("")).entryList(QDir::Files), QStringList{"vpm_tissue.data"})
      << "no temporary file is left behind";
}

class DiveLog : public testing::TempHome {
 protected:
  QString log_path() const { return path("vpm_log.uni"); }
};

TEST_F(DiveLog, EntriesAreAppendedAsUtf16WithoutByteOrderMark) {
  append_log_entry(20160, {"150, 20, 18/35"}, {"50/10 21m", "100 6m"});
  append_log_entry(95, {"30, 40, 32", "18, 15, 32"}, {});
  const std::string first = "SI: 20160  Profile: (150, 20, 18/35)  Deco: 50/10 21m 100 6m\n";
  const std::string second = "SI: 95  Profile: (30, 40, 32) (18, 15, 32)  Deco:\n";
  EXPECT_EQ(file_bytes(log_path()), utf16le(first) + utf16le(second));
  EXPECT_EQ(read_log(), first + second);
}

TEST_F(DiveLog, AppendCreatesAMissingDataFolderAndFailsQuietly) {
  use_home(path("deeper/folder"));
  append_log_entry(10, {}, {});
  EXPECT_EQ(file_bytes(path("deeper/folder/vpm_log.uni")), utf16le("SI: 10  Profile:  Deco:\n"));

  write_bytes(path("plain_file"), "x");
  use_home(path("plain_file/data"));
  append_log_entry(10, {}, {});
  EXPECT_EQ(read_log(), "");
}

TEST_F(DiveLog, ReadsTheWholeFileAndDropsAnOddLastByte) {
  EXPECT_EQ(read_log(), "") << "no log yet";
  write_bytes(log_path(), {});
  EXPECT_EQ(read_log(), "");

  std::string long_log;
  for (int n = 0; n < 300; ++n) long_log += "SI: " + std::to_string(n) + "  Profile: (150, 20, 18/35)  Deco:\n";
  ASSERT_GT(long_log.size(), 8000u);
  write_bytes(log_path(), utf16le(long_log) + QByteArray(1, 'Z'));
  EXPECT_EQ(read_log(), long_log);
}

}  // namespace
}  // namespace brennic
