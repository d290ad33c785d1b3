// The main window and the audio recorder: the link that starts and ends it,
// and its level frames handed to the keyboards.

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "lighting/lighting_kind.h"
#include "platform/trace.h"
#include "settings/colour_option_document.h"
#include "shell/app/main_window.h"
#include "shell/bus/message_bus.h"
#include "shell/bus/recorder_commands.h"
#include "shell/pages/keyboard_device_page.h"
#include "shell/pages/mouse_device_page.h"

namespace zintor::app {

void CMainWnd::SetMessageBus(bus::MessageBus* bus) {
  bus_ = bus;
  recorder_.reset();
  if (bus_ == nullptr) return;  // without a bus no frames could arrive
  AudioRecorderLink::Launcher launcher = options_.launchRecorder;
  if (!launcher) launcher = AudioRecorderLink::LaunchBesideProgram;
  recorder_ = std::make_unique<AudioRecorderLink>(bus_, std::move(launcher), options_.recorderPresent);
}

void CMainWnd::UpdateAudioRecorder() {
  if (!recorder_ || shutDown_ || !started_) return;
  bool needed = false;
  for (devices::CTessarinUSBDevice* device : Devices(Family::Mice)) {
    auto* mouse = dynamic_cast<devices::CTessarinMouseDevice*>(device);
    if (mouse == nullptr || !mouse->IsConnected()) continue;
    needed = needed || IsAudioReactiveMode(lighting::kMouseLightingKind, mouse->Logic().ProfileData().GetLightInfo().mode);
  }
  for (devices::CTessarinUSBDevice* device : Devices(Family::Keyboards)) {
    auto* keyboard = dynamic_cast<devices::CTessarinKeyboardDevice*>(device);
    if (keyboard == nullptr || !keyboard->IsConnected()) continue;
    needed = needed || IsAudioReactiveMode(lighting::kKeyboardLightingKind, keyboard->KeyPreview().Mode());
  }
  recorder_->SetNeeded(needed);
}

void CMainWnd::OnBusCopyData(bus::Message message, quint32 tag, const QByteArray& data) {
  if (message != bus::Message::AudioRecorder) return;
  if (tag == audio::kKeyboardLevelsTag) {
    const auto& keyboards = Devices(Family::Keyboards);
    auto* input = keyboards.empty() ? nullptr : dynamic_cast<lighting::AudioLevelInput*>(keyboards.front());
    if (input == nullptr) return;
    std::array<int32_t, audio::kKeyboardLevelValues> values{};
    std::memcpy(values.data(), data.constData(), std::min(sizeof values, static_cast<size_t>(data.size())));
    input->TakeAudioLevels(values, audio::kKeyboardLevelValues);
    return;
  }
  if (!recorder_ || tag != audio::kLevelFrameTag) return;
  std::vector<lighting::LevelFrameEntry> entries;
  for (devices::CTessarinUSBDevice* device : Devices(Family::Keyboards)) {
    entries.push_back({device->IsConnected(), RowOf(Family::Keyboards).familyCode,
                       dynamic_cast<lighting::AudioLevelInput*>(device)});
  }
  recorder_->TakeFrame(data, entries);
}

void CMainWnd::SendStyleToRecorder(const settings::AUDIO_STYLES& styles) {
  // Only a recorder that runs can take it.
  if (!recorder_ || !recorder_->IsRunning() || bus_ == nullptr) return;
  const std::array<uint8_t, 40> body = settings::StyleMessage(styles);
  bus_->CopyData(bus::Message::AudioRecorder, audio::kStyleTag,
                 QByteArray(reinterpret_cast<const char*>(body.data()), qsizetype(body.size())),
                 QString::fromLatin1(audio::kRecorderService));
  trace::Line("2222222222");
}

void CMainWnd::ResetColourDocuments() {
  settings::DeleteColourOptionDocument(settings::ColourOptionDocumentPath());
  audioStyles_.ResetAudioStyles();
}

}  // namespace zintor::app
