#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include "ui/single_instance.h"
#include "ui_test_support.h"

namespace brennic {
namespace {

class SingleInstanceTest : public testing::UiTest {};

TEST_F(SingleInstanceTest, ASecondClaimAsksTheFirstToComeForward) {
  SingleInstance first;
  ASSERT_TRUE(first.claim());
  QSignalSpy forward(&first, &SingleInstance::activation_requested);
  SingleInstance second;
  EXPECT_FALSE(second.claim());
  EXPECT_TRUE(forward.count() > 0 || forward.wait(3000));
  EXPECT_EQ(forward.count(), 1);
}

TEST_F(SingleInstanceTest, SeparateHomesDoNotMeet) {
  SingleInstance first;
  ASSERT_TRUE(first.claim());
  const QString first_name = SingleInstance::server_name();
  QTemporaryDir other_home;
  use_home(other_home.path());
  EXPECT_NE(SingleInstance::server_name(), first_name);
  SingleInstance other;
  EXPECT_TRUE(other.claim());
}

TEST_F(SingleInstanceTest, AStaleNameFromACrashedCopyDoesNotBlockTheStart) {
  {
    SingleInstance crashed;
    ASSERT_TRUE(crashed.claim());
  }
  SingleInstance next;
  EXPECT_TRUE(next.claim());
}

// The program itself: a second start gives way to the running window.
TEST_F(SingleInstanceTest, ASecondProgramStartEndsAtOnce) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("BRENNIC_HOME"), path(QString()));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

  QProcess running;
  running.setProcessEnvironment(environment);
  running.start(QStringLiteral(BRENNIC_PROGRAM), {});
  ASSERT_TRUE(running.waitForStarted(5000));
  // The running copy answers once it has claimed its name.
  bool listening = false;
  for (int attempt = 0; attempt < 100 && !listening; ++attempt) {
    QLocalSocket probe;
    probe.connectToServer(SingleInstance::server_name());
    listening = probe.waitForConnected(100);
    if (!listening) QThread::msleep(50);
  }
  ASSERT_TRUE(listening);

  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(QStringLiteral(BRENNIC_PROGRAM), {});
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(running.state(), QProcess::Running);

  running.kill();
  running.waitForFinished(5000);
}

}  // namespace
}  // namespace brennic
