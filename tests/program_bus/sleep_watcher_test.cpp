// logind's PrepareForSleep reaches the sleep watcher; without a bus nothing
// happens. A private dbus-daemon stands in for the system bus.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <optional>

#include "tests/program/main_window_fixture.h"
#include "shell/app/sleep_watcher.h"
#include "tests/support/dbus_daemon.h"

namespace zintor::app {
namespace {

TEST(SleepWatcher, HearsLogindAnnounceSleepAndWakeUp) {
  testing::DbusDaemon daemon;
  if (daemon.Address().empty()) GTEST_SKIP() << "dbus-daemon is not available";
  const QString address = QString::fromStdString(daemon.Address());
  QDBusConnection logind = QDBusConnection::connectToBus(address, QStringLiteral("logind"));
  ASSERT_TRUE(logind.interface()->registerService(QString::fromLatin1(kLogindService)).isValid());

  std::vector<bool> heard;
  {
    SleepWatcher watcher([&](bool sleeping) { heard.push_back(sleeping); },
                         QDBusConnection::connectToBus(address, QStringLiteral("program")));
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
    QDBusConnection other = QDBusConnection::connectToBus(address, QStringLiteral("other"));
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
