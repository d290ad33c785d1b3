// The main window's language and its auxiliary windows: the language list,
// the stored choice and its application, and the about, palette, audio
// lighting style and settings windows' slots.

#include <QPointer>

#include "platform/trace.h"
#include "settings/language_choice.h"
#include "shell/app/main_window.h"
#include "shell/dialogs/about_wnd.h"
#include "shell/dialogs/color_select_wnd.h"
#include "shell/dialogs/music_wnd.h"
#include "shell/dialogs/skin_frame.h"
#include "shell/language/interface_language.h"
#include "shell/pages/device_page.h"
#include "shell/pages/mouse_device_page.h"
#include "shell/ui/ui_context.h"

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
