#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settings/storage_location.h"
#include "support/environment_guard.h"

namespace brennic::testing {

// Points BRENNIC_HOME at a fresh temporary folder for the life of a test,
// so nothing touches the user's own settings or files.
class TempHome : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    use_home(dir_.path());
  }

  static void use_home(const QString& folder) { qputenv(kHomeVariable, folder.toLocal8Bit()); }

  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

  static QByteArray file_bytes(const QString& file_path) {
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

  static void write_bytes(const QString& file_path, const QByteArray& bytes) {
    QFile file(file_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

 private:
  EnvironmentGuard home_guard_{kHomeVariable};
  QTemporaryDir dir_;
};

}  // namespace brennic::testing
