// The keyboard page's Buttons and Macros tabs: the key panel edits the key
// chosen on the drawn keyboard, the macro panel the keyboard's macro list.

#include "shell/pages/keyboard_key_panels.h"

#include <memory>

#include "hid/device_identity.h"
#include "macros/macro_store.h"
#include "shell/pages/keyboard_device_page.h"
#include "shell/ui/custom_controls.h"

namespace zintor::devices {
void KeyboardKeyPanels::ApplyKeyAssignment(const keys::KeyAssignment& value) {
  page_.WhenLogicFree([&page = page_, value] { page.ApplySelectedKey(value); });
}

// The panel waits for the answer: the work under way ends first.
void KeyboardKeyPanels::WriteKeysToDevice(std::function<void(int result)> done) {
  auto download = std::make_shared<MacroDownload>();
  page_.OnDevice([&page = page_, download] { *download = page.logic_->WriteKeysAndMacros(); },
                 [&page = page_, download, done = std::move(done)] {
                   page.lastResult_ = download->exchange;
                   page.UpdateKeyCaptions();
                   if (done) done(download->Code());
                 });
}

// Macro assignments show the macros' names, and the key panel offers the macros.
void KeyboardKeyPanels::MacroListChanged() {
  page_.WhenLogicFree([&page = page_] {
    if (auto* panel = page.KeySetPanel()) panel->FillMacros(page.MacroNames());
    page.UpdateKeyCaptions();
  });
}

// A deleted macro renumbered the keys on disk: the current profile is taken
// again, so that no later save writes the old numbers back.
void KeyboardKeyPanels::KeyAssignmentsChanged(const std::vector<std::string>&) {
  page_.WhenLogicFree([&page = page_] {
    page.logic_->LoadProfileDocument();
    page.UpdateKeyCaptions();
    if (page.SelectedKey() >= 0) page.SelectKey(page.SelectedKey());
  });
}

// ---- the page's side ----------------------------------------------------------------------

panels::CKeySetControlUI* CTessarinKeyboardDevice::KeySetPanel() {
  return Child<panels::CKeySetControlUI>(QStringLiteral("KeySetControlItem"));
}

panels::CMacroControlUI* CTessarinKeyboardDevice::MacroPanel() {
  return Child<panels::CMacroControlUI>(QStringLiteral("MacroControlItem"));
}

std::vector<std::string> CTessarinKeyboardDevice::MacroNames() {
  std::vector<std::string> names;
  macros::MacroStore store(GetUserFolder());
  for (const macros::MacroEntry& entry : store.LoadList()) names.push_back(entry.name);
  return names;
}

void CTessarinKeyboardDevice::InitKeyPanels() {
  keyPanels_ = std::make_unique<KeyboardKeyPanels>(*this);
  if (auto* panel = KeySetPanel()) {
    panel->SetHost(keyPanels_.get());
    panel->SetDeviceKind(hid::kKindKeyboard);
    panel->FillMacros(MacroNames());
    panel->ResetControls();
  }
  if (auto* panel = MacroPanel()) {
    panel->SetFolder(GetUserFolder());
    panel->SetHost(keyPanels_.get());
    panel->InitMacroList();
    panel->SetVisible(true);
  }
}

void CTessarinKeyboardDevice::ReleaseKeyPanels() {
  if (auto* panel = KeySetPanel()) {
    panel->SetHost(nullptr);
    panel->SetPrompts(nullptr);
  }
  if (auto* panel = MacroPanel()) {
    panel->StopRecording();
    panel->SetHost(nullptr);
  }
}

void CTessarinKeyboardDevice::SelectKey(int keyIndex) {
  CTessarinUSBDevice::SelectKey(keyIndex);
  for (int k = 0; k < KeyCount(); ++k) {
    if (ui::CDeviceKeyButtonUI* button = KeyButton(k)) {
      button->SetSelectMarked(k == keyIndex);
      button->update();
    }
  }
  WhenLogicFree([this, keyIndex] {
    auto* panel = KeySetPanel();
    if (panel == nullptr) return;
    const keys::KeyList list = logic_->KeyList();
    const bool known = keyIndex >= 0 && keyIndex < static_cast<int>(list.size());
    panel->SetVisible(known);
    if (known) panel->SetKey(list[static_cast<size_t>(keyIndex)].current, list[static_cast<size_t>(keyIndex)].defaultValue);
  });
}

void CTessarinKeyboardDevice::ApplySelectedKey(const keys::KeyAssignment& value) {
  const int key = SelectedKey();
  if (key < 0) return;
  lastResult_ = logic_->SetKeyAssignment(static_cast<size_t>(key), value);
  UpdateKeyCaptions();
}


}  // namespace zintor::devices
