// logind's PrepareForSleep reaches the sleep watcher; without a bus nothing
// happens. A private dbus-daemon stands in for the system bus.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <optional>

#include "tests/program/main_window_fixture.h"
#include "shell/app/sleep_watcher.h"

namespace zintor::app {
namespace {

// A dbus-daemon of our own, for the length of one test.
class PrivateBus {
 public:
  PrivateBus() {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::close(out[0]);
      ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    char buffer[512] = {};
    size_t used = 0;
    while (used < sizeof buffer - 1) {
      const ssize_t n = ::read(out[0], buffer + used, 1);
      if (n <= 0 || buffer[used] == '\n') break;
      used += static_cast<size_t>(n);
    }
    ::close(out[0]);
    address_ = QString::fromLatin1(buffer, static_cast<qsizetype>(used)).trimmed();
  }
  ~PrivateBus() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const QString& Address() const { return address_; }

 private:
  pid_t pid_ = -1;
  QString address_;
};

TEST(SleepWatcher, HearsLogindAnnounceSleepAndWakeUp) {
  PrivateBus daemon;
  if (daemon.Address().isEmpty()) GTEST_SKIP() << "dbus-daemon is not available";
  QDBusConnection logind = QDBusConnection::connectToBus(daemon.Address(), QStringLiteral("logind"));
  ASSERT_TRUE(logind.interface()->registerService(QString::fromLatin1(kLogindService)).isValid());

  std::vector<bool> heard;
  {
    SleepWatcher watcher([&](bool sleeping) { heard.push_back(sleeping); },
                         QDBusConnection::connectToBus(daemon.Address(), QStringLiteral("program")));
    ASSERT_TRUE(watcher.IsListening());
    for (const bool sleeping : {true, false}) {
      QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kLogindPath),
                                                       QString::fromLatin1(kLogindManager),
                                                       QStringLiteral("PrepareForSleep"));
      signal << sleeping;
      ASSERT_TRUE(logind.send(signal));
    }
    ASSERT_TRUE(testing::RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // The same signal from anyone else is not logind's.
    QDBusConnection other = QDBusConnection::connectToBus(daemon.Address(), QStringLiteral("other"));
    QDBusMessage forged = QDBusMessage::createSignal(QString::fromLatin1(kLogindPath),
                                                     QString::fromLatin1(kLogindManager),
                                                     QStringLiteral("PrepareForSleep"));
    forged << true;
    other.send(forged);
    testing::RunFor(200);
    EXPECT_EQ(heard.size(), 2u);
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("program"));
  QDBusConnection::disconnectFromBus(QStringLiteral("other"));
  QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
}

TEST(SleepWatcher, WithoutABusNothingIsHeardAndNothingFails) {
  SleepWatcher watcher([](bool) { FAIL(); }, QDBusConnection(QStringLiteral("not connected")));
  EXPECT_FALSE(watcher.IsListening());
}

}  // namespace
}  // namespace zintor::app
