// The main window's link to zintor-audio, on a private session bus and a
// private sound server: the recorder is started when an audio-reactive mode
// needs it, its frames reach the keyboards' band levels, and its commands
// end it; one left running from before is found and ended.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <vector>

#include "shell/app/audio_recorder_link.h"
#include "shell/bus/message_bus.h"
#include "shell/bus/recorder_commands.h"
#include "tests/program/main_window_fixture.h"
#include "tests/support/dbus_daemon.h"
#include "tests/support/sound_server.h"

namespace zintor::app {
namespace {

class RecordingKeyboard : public lighting::AudioLevelInput {
 public:
  void TakeAudioLevels(std::span<const int32_t>, int) override { ++blocks; }
  int blocks = 0;
};

class RecorderLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(daemon_.Address().empty()) << "dbus-daemon could not be started";
    ASSERT_TRUE(sound_.Problem().empty()) << sound_.Problem();
    address_ = QString::fromStdString(daemon_.Address());
    main_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, QStringLiteral("main")));
    ASSERT_TRUE(main_->registerService(QString::fromLatin1(bus::kServiceName)));
    messages_ = std::make_unique<bus::MessageBus>(*main_);
    ASSERT_TRUE(messages_->Publish());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    env.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(sound_.Address()));
    recorder_.setProcessEnvironment(env);
    recorder_.setProcessChannelMode(QProcess::ForwardedChannels);
  }
  void TearDown() override {
    if (recorder_.state() != QProcess::NotRunning) {
      recorder_.terminate();
      recorder_.waitForFinished(5000);
    }
    messages_.reset();
    main_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("main"));
  }

  bool Launch() {
    recorder_.start(QStringLiteral(ZINTOR_AUDIO_PROGRAM), {});
    return recorder_.waitForStarted(5000);
  }
  bool RecorderOnBus() const {
    return main_->interface()->isServiceRegistered(QString::fromLatin1(audio::kRecorderService));
  }
  bool RecorderEnded() {
    return testing::RunUntil([&] { return recorder_.state() == QProcess::NotRunning; });
  }

  testing::DbusDaemon daemon_;
  testing::PrivateSoundServer sound_;
  QString address_;
  std::unique_ptr<QDBusConnection> main_;
  std::unique_ptr<bus::MessageBus> messages_;
  QProcess recorder_;
};

TEST_F(RecorderLinkTest, StartedWhenNeededItsFramesFeedTheKeyboardAndItEndsWhenNoLongerNeeded) {
  int launches = 0;
  AudioRecorderLink link(messages_.get(), [&] {
    ++launches;
    return Launch();
  });
  RecordingKeyboard keyboard;
  const lighting::LevelFrameEntry entries[] = {{true, 1, &keyboard}};
  int frames = 0;
  messages_->SetCopyDataHandler([&](bus::Message message, quint32 tag, const QByteArray& data) {
    if (message != bus::Message::AudioRecorder || tag != audio::kLevelFrameTag) return;
    EXPECT_EQ(data.size(), 2000);
    link.TakeFrame(data, entries);
    ++frames;
  });

  link.Start();
  EXPECT_FALSE(link.IsRunning());
  link.SetNeeded(true);
  link.SetNeeded(true);
  EXPECT_EQ(launches, 1);
  ASSERT_TRUE(testing::RunUntil([&] { return frames >= 9; })) << "frames: " << frames;
  EXPECT_GE(keyboard.blocks, 3);

  link.SetNeeded(false);
  ASSERT_TRUE(RecorderEnded()) << "the recorder did not end on its commands";
  EXPECT_EQ(recorder_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(recorder_.exitCode(), 0);
}

TEST_F(RecorderLinkTest, ARecorderLeftRunningIsFoundAtStartAndEndedWhenNotNeeded) {
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(testing::RunUntil([&] { return RecorderOnBus(); }));
  AudioRecorderLink link(messages_.get(), [] {
    ADD_FAILURE() << "a second recorder was started";
    return false;
  });
  link.Start();
  ASSERT_TRUE(RecorderEnded());
  EXPECT_EQ(recorder_.exitCode(), 0);
}

TEST_F(RecorderLinkTest, ARecorderThatAppearedLaterIsEndedAtShutdown) {
  AudioRecorderLink link(messages_.get(), [] { return false; });
  link.Start();
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(testing::RunUntil([&] { return RecorderOnBus(); }));
  EXPECT_FALSE(link.IsRunning());
  link.Shutdown();
  ASSERT_TRUE(RecorderEnded()) << "the recorder was not told to end";
  EXPECT_EQ(recorder_.exitCode(), 0);
}

TEST_F(RecorderLinkTest, TheRecorderEndsWhenTheMainProgramLeavesTheBus) {
  int frames = 0;
  messages_->SetCopyDataHandler([&](bus::Message, quint32, const QByteArray&) { ++frames; });
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(testing::RunUntil([&] { return frames > 0; }));
  messages_.reset();
  ASSERT_TRUE(main_->unregisterService(QString::fromLatin1(bus::kServiceName)));
  ASSERT_TRUE(RecorderEnded());
  EXPECT_EQ(recorder_.exitCode(), 0);
}

}  // namespace
}  // namespace zintor::app
