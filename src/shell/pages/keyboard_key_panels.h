#pragma once
// The keyboard page's Buttons and Macros tabs: what the key panel and the
// macro panel ask of the keyboard. The key panel edits the key chosen on the
// drawn keyboard; its value goes to the profile, and the macros the keys use
// and the key table go to the keyboard through the page's worker.

#include <functional>
#include <string>
#include <vector>

#include "shell/panels/key_set_control_ui.h"
#include "shell/panels/macro_control_ui.h"

namespace zintor::devices {

class CTessarinKeyboardDevice;

class KeyboardKeyPanels : public panels::KeySetPanelHost, public panels::MacroPanelHost {
 public:
  explicit KeyboardKeyPanels(CTessarinKeyboardDevice& page) : page_(page) {}

  void ApplyKeyAssignment(const keys::KeyAssignment& value) override;
  void WriteKeysToDevice(std::function<void(int result)> done) override;
  void MacroListChanged() override;
  void KeyAssignmentsChanged(const std::vector<std::string>& documents) override;

 private:
  CTessarinKeyboardDevice& page_;
};

}  // namespace zintor::devices
