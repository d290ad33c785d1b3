// Messages between programs and the single-instance guard, on a private
// D-Bus daemon started for these tests (no session bus of the machine is used).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <optional>

#include "shell/bus/message_bus.h"
#include "shell/bus/single_instance.h"
#include "tests/support/dbus_daemon.h"

namespace zintor::bus {
namespace {

class Bus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_bus";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static testing::DbusDaemon bus;
    daemon_ = &bus;
  }

  void SetUp() override {
    if (daemon_->Address().empty()) GTEST_SKIP() << "dbus-daemon is not available";
  }

  // A new client of the private bus, as another program would be.
  QDBusConnection Connect() {
    const QString name = QString("client-%1").arg(++clients_);
    return QDBusConnection::connectToBus(QString::fromStdString(daemon_->Address()), name);
  }

  // Runs the event loop until `done` or a bounded wait runs out.
  template <typename Done>
  bool RunUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
  }

  static inline testing::DbusDaemon* daemon_ = nullptr;
  static inline int clients_ = 0;
};

TEST_F(Bus, OnlyTheFirstInstanceHoldsTheName) {
  auto first = std::make_unique<SingleInstanceGuard>();
  ASSERT_EQ(first->Acquire(Connect()), SingleInstanceGuard::Result::First);
  SingleInstanceGuard second;
  EXPECT_EQ(second.Acquire(Connect()), SingleInstanceGuard::Result::AnotherRunning);
  first.reset();  // the first instance ends
  SingleInstanceGuard third;
  EXPECT_EQ(third.Acquire(Connect()), SingleInstanceGuard::Result::First);
}

TEST_F(Bus, ABroadcastReachesTheRunningInstance) {
  MessageBus running(Connect());
  ASSERT_TRUE(running.Publish());
  ASSERT_TRUE(running.Listen());
  std::optional<std::tuple<Message, quint32, qint32>> received;
  running.SetMessageHandler([&](Message m, quint32 w, qint32 l) { received = {m, w, l}; });

  MessageBus second(Connect());
  ASSERT_TRUE(second.Broadcast(Message::Instance, 0, 1));
  ASSERT_TRUE(RunUntil([&] { return received.has_value(); }));
  EXPECT_EQ(*received, std::make_tuple(Message::Instance, 0u, 1));
}

TEST_F(Bus, DirectMessagesAndCopyDataReachTheNameOwner) {
  QDBusConnection connection = Connect();
  SingleInstanceGuard guard;
  ASSERT_EQ(guard.Acquire(connection), SingleInstanceGuard::Result::First);
  MessageBus running(connection);
  ASSERT_TRUE(running.Publish());
  std::optional<std::tuple<Message, quint32, qint32>> message;
  std::optional<std::pair<quint32, QByteArray>> data;
  running.SetMessageHandler([&](Message m, quint32 w, qint32 l) { message = {m, w, l}; });
  running.SetCopyDataHandler([&](Message, quint32 tag, const QByteArray& bytes) { data = {tag, bytes}; });

  MessageBus peer(Connect());
  ASSERT_TRUE(peer.Post(Message::LightControl, 1, 0));
  QByteArray block(1024, '\0');
  block[0] = 2;
  block[1023] = 7;
  ASSERT_TRUE(peer.CopyData(Message::DeviceQuery, 5, block));
  ASSERT_TRUE(RunUntil([&] { return message.has_value() && data.has_value(); }));
  EXPECT_EQ(*message, std::make_tuple(Message::LightControl, 1u, 0));
  EXPECT_EQ(data->first, 5u);
  EXPECT_EQ(data->second, block);
}

TEST_F(Bus, AForeignSignalOfTheWrongShapeIsIgnored) {
  MessageBus running(Connect());
  ASSERT_TRUE(running.Listen());
  int received = 0;
  running.SetMessageHandler([&](Message, quint32, qint32) { ++received; });

  QDBusConnection foreign = Connect();
  QDBusMessage odd = QDBusMessage::createSignal(QString(kObjectPathPrefix) + "MSG_INSTANCE", kInterfaceName, "Posted");
  odd << QString("not a number");
  foreign.send(odd);
  MessageBus peer(Connect());
  peer.Broadcast(Message::LightOwner, 1, 1);  // a good one after it, to know the odd one was handled
  ASSERT_TRUE(RunUntil([&] { return received > 0; }));
  EXPECT_EQ(received, 1);
}

TEST(LockFile, StandsInWithoutASessionBus) {
  QTemporaryDir folder;
  auto first = std::make_unique<SingleInstanceGuard>();
  ASSERT_EQ(first->AcquireLockFile(folder.path()), SingleInstanceGuard::Result::First);
  SingleInstanceGuard second;
  EXPECT_EQ(second.AcquireLockFile(folder.path()), SingleInstanceGuard::Result::AnotherRunning);
  first.reset();
  EXPECT_EQ(second.AcquireLockFile(folder.path()), SingleInstanceGuard::Result::First);
}

}  // namespace
}  // namespace zintor::bus
