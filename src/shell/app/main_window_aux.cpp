// The main window's language and its auxiliary windows: the language list,
// the stored choice and its application, and the about, palette, audio
// lighting style and settings windows' slots.

#include <unistd.h>

#include <QPointer>

#include "platform/trace.h"
#include "settings/language_choice.h"
#include "shell/app/main_window.h"
#include "platform/folders.h"
#include "shell/dialogs/about_wnd.h"
#include "shell/dialogs/color_select_wnd.h"
#include "shell/dialogs/music_wnd.h"
#include "shell/dialogs/msg_wnd.h"
#include "shell/dialogs/set_wnd.h"
#include "shell/dialogs/skin_frame.h"
#include "shell/language/interface_language.h"
#include "shell/pages/device_page.h"
#include "shell/pages/mouse_device_page.h"
#include "shell/ui/ui_context.h"
#include "update/forced_update.h"
#include "update/installed_version.h"
#include "update/installer_files.h"

#ifndef ZINTOR_VERSION
#define ZINTOR_VERSION "0"
#endif
#ifndef ZINTOR_HOMEPAGE_URL
#define ZINTOR_HOMEPAGE_URL ""
#endif

namespace zintor::app {

int CMainWnd::ReadLanguageChoice() const {
  return config_ ? settings::ReadLanguageChoice(languages_, *config_) : 0;
}

void CMainWnd::ApplyLanguage(int index, bool store) {
  if (index == currentLanguage_) return;
  currentLanguage_ = index;
  const settings::LanguageEntry entry = languages_.At(index);
  ui::Diagnostics diagnostics;
  if (!language::PutLanguage(Context(), entry, diagnostics)) {
    for (const ui::Diagnostic& d : diagnostics) trace::Printf("language: %s", qPrintable(d.ToString()));
  }
  if (store && config_) settings::StoreLanguageChoice(*config_, entry.id);
  update();
  // WM_LANGUAGE_CHANGED to the open settings, about and audio style windows
  // (the palette is not told).
  for (AuxSlot slot : {AuxSlot::Settings, AuxSlot::About, AuxSlot::AudioStyles}) {
    if (auto* about = dynamic_cast<dialogs::CAboutWnd*>(AuxWindow(slot))) {
      about->LanguageChanged();
    } else if (ui::Window* window = AuxWindow(slot)) {
      window->update();
      window->Relayout();
    }
  }
  Relayout();
}

void CMainWnd::OnLanguageChanged(int index) {
  ApplyLanguage(index);
  for (const auto& family : families_) {
    for (devices::CTessarinUSBDevice* device : family) device->ReapplyTexts();
  }
}

ui::Window* CMainWnd::AuxWindow(AuxSlot slot) const { return auxWindows_[static_cast<size_t>(slot)]; }

void CMainWnd::OpenAbout() {
  QPointer<ui::Window>& slot = auxWindows_[static_cast<size_t>(AuxSlot::About)];
  if (slot) return;
  dialogs::CAboutWnd window(Context(), this, QStringLiteral(ZINTOR_VERSION), QStringLiteral(ZINTOR_HOMEPAGE_URL));
  if (!window.Create()) return;
  slot = &window;
  window.CenterWindow();
  window.ShowModal();
  slot = nullptr;
}

std::vector<update::UPDATE_ITEM> CMainWnd::BuildUpdateItems() {
  std::vector<update::SelectorDevice> selector;
  for (CDeviceOptionUI* item : items_) {
    update::SelectorDevice entry;
    devices::CTessarinUSBDevice* device = item->Device();
    entry.present = device != nullptr;
    if (device != nullptr && device->IsConnected()) {
      entry.connected = true;
      entry.shown = item->IsShown();
      if (device->ViaReceiver()) {
        // A receiver's item is shown while the device behind it answers.
        entry.onLinkedReceiver = entry.shown;
        entry.receiverFirmwareVersion = device->FirmwareVersion();
      } else {
        entry.firmwareVersion = device->FirmwareVersion();
      }
    }
    selector.push_back(entry);
  }
  return update::BuildUpdateItems(selector, update::ReadInstalledVersion(), std::string("V") + ZINTOR_VERSION);
}

void CMainWnd::OpenSettings(bool centred) {
  QPointer<ui::Window>& slot = auxWindows_[static_cast<size_t>(AuxSlot::Settings)];
  if (slot) return;
  update::UpdateSessionSettings settings;
  if (config_) {
    settings.serviceAddress = config_->ReadText(settings::kUpdateServiceKey).value_or("");
    settings.client.authorityFile = config_->ReadText(settings::kUpdateServiceAuthorityKey).value_or("");
  }
  settings.dataFolder = platform::ProductFolder();
  settings.installerFolder = update::InstallerFolderPath();
  dialogs::CSetWnd window(Context(), this, update::ItemsToCheck(BuildUpdateItems()), settings,
                          [this] { ClearUpdateBadge(); });
  if (!window.Create()) return;
  window.SetScale(Scale());
  slot = &window;
  if (centred) {
    window.CenterWindow();
  } else {
    // Under the caption button "setbtn".
    const int right = geometry().right() - window.width() - 85 * Scale() / 96;
    window.move(right, geometry().top() + 75 * Scale() / 96);
  }
  window.ShowModal();
  slot = nullptr;
}

void CMainWnd::ClearUpdateBadge() {
  if (ui::Control* button = FindControl(QStringLiteral("setbtn"))) button->SetAttribute("foreimage", QString());
}

void CMainWnd::OnUpdaterReport(quint32 code, qint32 value, qint64 sender) {
  if (auto* settings = dynamic_cast<dialogs::CSetWnd*>(AuxWindow(AuxSlot::Settings))) {
    settings->OnUpdaterReport(static_cast<int>(code), value, static_cast<pid_t>(sender));
  }
}

void CMainWnd::OnUpdatePrompt(uint16_t productId, uint16_t version) {
  // Only in the first language of the list.
  if (currentLanguage_ != 0) return;
  const std::optional<std::string> updater = update::ForcedUpdaterName(productId, version);
  if (!updater) {
    deviceShown_ = true;
    return;
  }
  const std::string folder = options_.updaterFolder.empty() ? update::UpdaterFolder() : options_.updaterFolder;
  const std::string path = folder + *updater;
  if (access(path.c_str(), X_OK) != 0) {
    // Nothing to offer: the device works, without its battery display.
    trace::Printf("main window: firmware %04x needs %s, which is not installed", version, path.c_str());
    return;
  }
  deviceShown_ = false;
  if (ui::Control* hint = FindControl(QStringLiteral("No_device_Link"))) hint->SetVisible(true);
  const int answer = dialogs::ShowMessage(Context(), this, QStringLiteral("tips_text"),
                                          QStringLiteral("message_text_30"), Scale(), true,
                                          static_cast<int>(dialogs::MessageButtons::ConfirmAndCancel));
  if (answer != 1) {
    Exit();
    return;
  }
  std::string why;
  if (!update::StartProgram(path, update::kForcedUpdateArgument, &why)) trace::Printf("main window: %s", why.c_str());
}

void CMainWnd::OpenPalette(int stage) {
  QPointer<ui::Window>& slot = auxWindows_[static_cast<size_t>(AuxSlot::Palette)];
  QPointer<devices::CTessarinMouseDevice> mouse = dynamic_cast<devices::CTessarinMouseDevice*>(CurrentDevice());
  if (slot || !mouse) return;
  const std::vector<profiles::DPI_STAGE>& stages = mouse->Logic().Stages();
  if (stage < 0 || static_cast<size_t>(stage) >= stages.size()) return;
  const profiles::DPI_STAGE& current = stages[static_cast<size_t>(stage)];

  dialogs::CColorSelectWnd window(Context(), this);
  if (!window.Create()) return;
  window.SetScale(Scale());
  slot = &window;
  window.SetColour(qRgb(current.red, current.green, current.blue));
  window.EnableSevenColour(false);
  window.CenterWindow();
  const int result = window.ShowModal();
  slot = nullptr;
  // The device page may have gone while the window was open.
  if (result != 1 || !mouse) return;
  mouse->SetStageColour(stage, window.GetColour());
}

void CMainWnd::OpenAudioLightStyles() {
  QPointer<ui::Window>& slot = auxWindows_[static_cast<size_t>(AuxSlot::AudioStyles)];
  if (slot) return;
  dialogs::MusicWnd window(Context(), this);
  if (!window.Create()) return;
  window.SetScale(Scale());
  window.SetStyles(settings::ReadAudioStyles(audioStyles_.Device()));
  slot = &window;
  window.CenterWindow();
  const int result = window.ShowModal();
  slot = nullptr;
  if (result != 1) return;
  const settings::AUDIO_STYLES styles = window.GetStyles();
  SendStyleToRecorder(styles);
  audioStyles_.StoreAudioStyles(styles);
  audioStyles_.SaveAudioStyles();
}

void CMainWnd::CloseAuxWindows() {
  for (QPointer<ui::Window>& window : auxWindows_) {
    if (window) window->Close(0);
  }
}

void CMainWnd::OpenSkinWindow() {
  auto* frame = new dialogs::CSkinFrame(Context(), options_.skinRecordPath);  // frees itself when closed
  if (!frame->Open(FindControl(QStringLiteral("skinbtn")))) delete frame;
}

int CMainWnd::Receive(settings::SkinChangedParam param) {
  ui::Control* root = FindControl(QStringLiteral("root"));
  if (root == nullptr) return 1;
  if (param.useColour) {
    root->SetBkColour(param.colour);
    root->SetBkImage(QString());
  } else {
    root->SetBkColour(0);
    root->SetBkImage(QString::fromStdString(param.image));
  }
  return 1;
}

}  // namespace zintor::app
