// Copy-data blocks from the audio recorder through the bus to the main
// window: a block of sound levels longer than its 2000 bytes is cut to them
// and used, a shorter one is ignored.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "shell/bus/message_bus.h"
#include "shell/bus/recorder_commands.h"
#include "tests/program/main_window_fixture.h"
#include "tests/support/dbus_daemon.h"

namespace zintor::testing {
namespace {

class CopyDataTest : public MainWindowTest {};

TEST_F(CopyDataTest, ALongLevelBlockIsCutAndUsedAndAShortOneIgnored) {
  DbusDaemon daemon;
  ASSERT_FALSE(daemon.Address().empty()) << "dbus-daemon could not be started";
  const QString address = QString::fromStdString(daemon.Address());
  {
    QDBusConnection main = QDBusConnection::connectToBus(address, QStringLiteral("copy-main"));
    ASSERT_TRUE(main.registerService(QString::fromLatin1(bus::kServiceName)));
    bus::MessageBus messages(main);
    ASSERT_TRUE(messages.Publish());
    Open();
    window->SetMessageBus(&messages);
    std::vector<qsizetype> reached;
    messages.SetCopyDataHandler([&](bus::Message message, quint32 tag, const QByteArray& data) {
      reached.push_back(data.size());
      window->OnBusCopyData(message, tag, data);
    });
    bool marker = false;
    messages.SetMessageHandler([&](bus::Message, quint32, qint32) { marker = true; });

    bus::MessageBus peer(QDBusConnection::connectToBus(address, QStringLiteral("copy-peer")));
    const struct {
      qsizetype sent;
      int frames;  // the recorder link's frames after the block
    } cases[] = {{2400, 1}, {1999, 1}, {2000, 2}, {4, 2}};
    for (const auto& c : cases) {
      marker = false;
      ASSERT_TRUE(peer.CopyData(bus::Message::AudioRecorder, audio::kLevelFrameTag, QByteArray(c.sent, '\x02')));
      // A post after it, to know the block was handled.
      ASSERT_TRUE(peer.Post(bus::Message::LightOwner, 9, 9));
      ASSERT_TRUE(RunUntil([&] { return marker; }));
      EXPECT_EQ(window->RecorderLink()->Processor().FrameCounter(), c.frames) << c.sent << " bytes";
    }
    EXPECT_EQ(reached, (std::vector<qsizetype>{2000, 2000}));
    window.reset();
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("copy-main"));
  QDBusConnection::disconnectFromBus(QStringLiteral("copy-peer"));
}

}  // namespace
}  // namespace zintor::testing
