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
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "shell/bus/message_bus.h"
#include "shell/bus/single_instance.h"
#include "tests/support/dbus_daemon.h"

namespace zintor::bus {
namespace {

class Bus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QCoreApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "test_bus";
      static char* argv[] = {name, nullptr};
      static QCoreApplication app(argc, argv);
    }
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

  // Runs the event loop until `done` or a bounded wait runs out; generous
  // for a loaded machine, and a wait that succeeds ends at once.
  template <typename Done>
  bool RunUntil(Done done, int limitMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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

TEST_F(Bus, AnUpdatersReportNamesItsSendersProcess) {
  QDBusConnection connection = Connect();
  SingleInstanceGuard guard;
  ASSERT_EQ(guard.Acquire(connection), SingleInstanceGuard::Result::First);
  MessageBus running(connection);
  ASSERT_TRUE(running.Publish());
  ASSERT_TRUE(running.Listen());
  std::vector<std::pair<qint32, qint64>> heard;
  running.SetMessageHandler([&](Message m, quint32, qint32 l) {
    if (m == Message::ForwardSettings) heard.emplace_back(l, running.DeliveringSenderPid());
  });
  MessageBus updater(Connect());
  ASSERT_TRUE(updater.Post(Message::ForwardSettings, 4, 40));
  ASSERT_TRUE(updater.Broadcast(Message::ForwardSettings, 4, 41));
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  // The peer is this very process; a broadcast names nobody.
  EXPECT_EQ(heard[0], std::make_pair(40, static_cast<qint64>(getpid())));
  EXPECT_EQ(heard[1], std::make_pair(41, qint64{0}));
  EXPECT_EQ(running.DeliveringSenderPid(), 0) << "outside a handler no sender is named";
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

// A peer may send blocks of any size: only the blocks the program reads are
// taken, and no more of them than their size; a shorter one is ignored.
TEST_F(Bus, CopyDataIsHeldToItsSize) {
  QDBusConnection connection = Connect();
  SingleInstanceGuard guard;
  ASSERT_EQ(guard.Acquire(connection), SingleInstanceGuard::Result::First);
  MessageBus running(connection);
  ASSERT_TRUE(running.Publish());
  std::vector<std::tuple<Message, quint32, qsizetype>> received;
  running.SetCopyDataHandler([&](Message m, quint32 tag, const QByteArray& bytes) {
    received.emplace_back(m, tag, bytes.size());
  });

  MessageBus peer(Connect());
  const struct {
    Message message;
    quint32 tag;
    qsizetype sent;
    qsizetype taken;  // 0: ignored
  } cases[] = {
      {Message::AudioRecorder, 1, 4 * 1024 * 1024, 2000}, {Message::AudioRecorder, 1, 100, 0},
      {Message::AudioRecorder, 1, 1999, 0},               {Message::AudioRecorder, 1, 2000, 2000},
      {Message::AudioRecorder, 2, 1000, 24},              {Message::AudioRecorder, 2, 23, 0},
      {Message::AudioRecorder, 3, 10, 0},
      {Message::AudioRecorder, 2, 0, 0},                  {Message::Instance, 1, 10, 0},
      {Message::LightControl, 5, 1024, 0},                {Message::DeviceQuery, 5, 4096, 1024},
  };
  std::vector<std::tuple<Message, quint32, qsizetype>> expected;
  for (const auto& c : cases) {
    received.clear();
    ASSERT_TRUE(peer.CopyData(c.message, c.tag, QByteArray(c.sent, '\x01')));
    // A post after it, to know the block was handled.
    bool marker = false;
    running.SetMessageHandler([&](Message, quint32, qint32) { marker = true; });
    ASSERT_TRUE(peer.Post(Message::LightOwner, 9, 9));
    ASSERT_TRUE(RunUntil([&] { return marker; }));
    expected.clear();
    if (c.taken > 0) expected.emplace_back(c.message, c.tag, c.taken);
    EXPECT_EQ(received, expected) << SpecOf(c.message).constant << " tag " << c.tag << ", " << c.sent << " bytes";
  }
}

// A flood of messages is handed on a few per turn of the event loop, in a
// bounded queue, so that the interface keeps running between them.
TEST_F(Bus, AFloodIsHandedOnAFewAtATime) {
  QDBusConnection connection = Connect();
  SingleInstanceGuard guard;
  ASSERT_EQ(guard.Acquire(connection), SingleInstanceGuard::Result::First);
  MessageBus running(connection);
  ASSERT_TRUE(running.Publish());
  int handled = 0;
  int sinceTurn = 0;
  int mostInOneTurn = 0;
  std::vector<qint32> lastValues;
  running.SetMessageHandler([&](Message, quint32, qint32 l) {
    ++handled;
    mostInOneTurn = std::max(mostInOneTurn, ++sinceTurn);
    lastValues.push_back(l);
  });
  // Runs once per turn of the loop, as painting and input would.
  QTimer turn;
  turn.setInterval(0);
  int turns = 0;
  QObject::connect(&turn, &QTimer::timeout, [&] {
    sinceTurn = 0;
    ++turns;
  });
  turn.start();

  MessageBus peer(Connect());
  constexpr int kFlood = 3000;
  for (int i = 0; i < kFlood; ++i) peer.Post(Message::LightControl, 1, i);
  // Repeats of what is already waiting add nothing.
  for (int i = 0; i < 50; ++i) peer.Post(Message::LightControl, 1, kFlood - 1);
  peer.Post(Message::LightOwner, 2, 2);
  // The last word of the flood arrives, however many of the rest were dropped
  // (a loaded machine reads the daemon's burst slowly: a wide bound).
  ASSERT_TRUE(RunUntil([&] { return !lastValues.empty() && lastValues.back() == 2; }, 60000));
  EXPECT_LE(mostInOneTurn, MessageBus::kMaxPerTurn);
  EXPECT_GT(turns, handled / MessageBus::kMaxPerTurn - 1);
  EXPECT_LE(handled, kFlood + 1);
}

// What waits is bounded, a message equal to the latest waiting one of its
// name is not queued twice, and the order of the rest is kept.
TEST_F(Bus, TheQueueIsBoundedAndSkipsRepeats) {
  MessageBus running(Connect());
  std::vector<std::pair<Message, qint32>> handled;
  running.SetMessageHandler([&](Message m, quint32, qint32 l) { handled.emplace_back(m, l); });
  for (const qint32 l : {5, 5, 5, 6, 5}) running.Deliver(Message::LightControl, 1, l);
  running.Deliver(Message::LightOwner, 1, 5);
  running.Deliver(Message::LightControl, 1, 5);
  ASSERT_TRUE(RunUntil([&] { return handled.size() >= 4; }));
  QCoreApplication::processEvents();
  const std::vector<std::pair<Message, qint32>> expected = {{Message::LightControl, 5},
                                                            {Message::LightControl, 6},
                                                            {Message::LightControl, 5},
                                                            {Message::LightOwner, 5}};
  EXPECT_EQ(handled, expected) << "the last LightControl 5 equals the latest waiting one";

  handled.clear();
  for (size_t i = 0; i < MessageBus::kMaxQueued + 40; ++i) running.Deliver(Message::Instance, 0, qint32(i));
  EXPECT_EQ(running.Dropped(), 40u);
  ASSERT_TRUE(RunUntil([&] { return handled.size() == MessageBus::kMaxQueued; }));
  // The oldest went: the newest arrivals are all handed on, in order.
  EXPECT_EQ(handled.front().second, qint32(40));
  EXPECT_EQ(handled.back().second, qint32(MessageBus::kMaxQueued + 39));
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
