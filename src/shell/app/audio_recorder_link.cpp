#include "shell/app/audio_recorder_link.h"

#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QProcess>
#include <array>
#include <cstring>

#include "shell/bus/recorder_commands.h"
#include "lighting/light_capabilities.h"
#include "platform/folders.h"
#include "platform/trace.h"
#include "shell/bus/message_bus.h"

namespace zintor::app {

bool IsAudioReactiveMode(int lightingKind, int mode) {
  // The audio-reactive modes are those that show the audio colour page.
  return lighting::CapabilitiesFor(lightingKind, mode).colourPage == lighting::kAudioColourPage;
}

AudioRecorderLink::AudioRecorderLink(bus::MessageBus* bus, Launcher launcher, Presence presence)
    : bus_(bus), launcher_(std::move(launcher)), presence_(std::move(presence)) {}

bool AudioRecorderLink::RecorderPresent() const {
  if (presence_) return presence_();
  if (bus_ == nullptr || !bus_->IsConnected() || bus_->Connection().interface() == nullptr) return false;
  return bus_->Connection().interface()->isServiceRegistered(QString::fromLatin1(audio::kRecorderService));
}

void AudioRecorderLink::Start() {
  running_ = RecorderPresent();
  if (running_ && !needed_) End();
}

void AudioRecorderLink::SetNeeded(bool needed) {
  if (needed == needed_) return;
  needed_ = needed;
  if (!needed) {
    if (running_) End();
    return;
  }
  if (RecorderPresent()) {
    Post(audio::kRecorderStart);
    running_ = true;
    return;
  }
  running_ = launcher_ && launcher_();
  if (!running_) trace::Line("audio recorder: zintor-audio could not be started");
}

void AudioRecorderLink::Shutdown() {
  // A recorder on the bus is told to end, whoever started it.
  if (running_ || RecorderPresent()) End();
  needed_ = false;
}

void AudioRecorderLink::Post(uint32_t command) {
  if (bus_ != nullptr) bus_->Post(bus::Message::AudioRecorder, command, 0, QString::fromLatin1(audio::kRecorderService));
}

void AudioRecorderLink::End() {
  for (const uint32_t command : {audio::kRecorderPause, audio::kRecorderForgetStyle, audio::kRecorderQuit}) Post(command);
  running_ = false;
}

void AudioRecorderLink::TakeFrame(const QByteArray& data, std::span<const lighting::LevelFrameEntry> entries) {
  std::array<int32_t, lighting::kLevelFrameValues> frame{};
  const size_t bytes = std::min(size_t(data.size()), sizeof frame);
  std::memcpy(frame.data(), data.constData(), bytes);
  processor_.ProcessLevelFrame(frame, entries);
}

bool AudioRecorderLink::LaunchBesideProgram() {
  const std::string folder = platform::FolderOf(platform::ExecutablePath());
  QString program = QStringLiteral("zintor-audio");
  const QString beside = QString::fromStdString(folder) + program;
  if (!folder.empty() && QFileInfo(beside).isExecutable()) program = beside;
  return QProcess::startDetached(program, {});
}

}  // namespace zintor::app
