#pragma once
// CMpDevicePowerUI: the battery display of one device in the main window's
// "device_power_switch", built from "XML\CustomControlXML\MpDevicePower.xml".
// It finds its parts by name and shows battery blocks (UpdatePower); the
// device object shows or hides its "device_power_Layout" group.

#include <array>
#include <cstdint>
#include <span>

#include "shell/pages/power_display.h"
#include "shell/ui/container.h"

namespace zintor::app {

inline constexpr size_t kPowerBlockSize = 64;

// Bytes of a battery block.
namespace power_byte {
inline constexpr size_t kLevel = 0;
inline constexpr size_t kChargeState = 1;
inline constexpr size_t kOnReceiver = 3;
inline constexpr size_t kPhoneType = 5;
}  // namespace power_byte

class CMpDevicePowerUI : public ui::HorizontalLayout, public devices::PowerDisplay {
 public:
  explicit CMpDevicePowerUI(QWidget* parent = nullptr) : ui::HorizontalLayout(parent) {}
  QString ClassName() const override { return QStringLiteral("MpDevicePower"); }

  void SetFamily(int familyCode, int subKind) {
    familyCode_ = familyCode;
    subKind_ = subKind;
  }
  int FamilyCode() const { return familyCode_; }
  int SubKind() const { return subKind_; }

  // Shows a block of at most 64 bytes (the rest reads as 0). Does nothing
  // when a part of the display is missing.
  void UpdatePower(std::span<const uint8_t> block);
  void UpdatePower(const devices::BatteryBlock& block) override { UpdatePower(std::span(block.bytes)); }
  void ShowPowerGroup(bool shown) override;

 private:
  int familyCode_ = 0;
  int subKind_ = 0;
};

}  // namespace zintor::app
