#include "shell/app/device_power_ui.h"

#include <algorithm>
#include <array>

namespace zintor::app {
namespace {

constexpr const char* kCharging = "file='power/charging.png'";
constexpr const char* kWireless = "file='power/WIFI_normal.png'";

// Charge states of a block.
constexpr uint8_t kChargeStateCharging = 1;
constexpr uint8_t kLastKnownChargeState = 2;  // 0 on battery, 1 charging, 2 charged

// The battery symbol of a level: the first row whose top is not below it.
struct LevelImage {
  int upTo;  // percent
  const char* image;
};
constexpr std::array<LevelImage, 6> kLevelImages = {{
    {0, "file='power/battery_empty.png'"},
    {10, "file='power/battery_low.png'"},
    {35, "file='power/battery_1.png'"},
    {60, "file='power/battery_2.png'"},
    {85, "file='power/battery_3.png'"},
    {255, "file='power/powering.png'"},
}};

const char* LevelImageOf(uint8_t level) {
  return std::find_if(kLevelImages.begin(), kLevelImages.end(), [level](const LevelImage& row) {
           return level <= row.upTo;
         })->image;
}

struct PhoneType {
  int code;  // 0: any other
  const char* text;
  const char* image;
};
constexpr std::array<PhoneType, 4> kPhoneTypes = {{
    {1, "Phone_type_iphone", "file='power/Phone_type_iphone.png'"},
    {2, "Phone_type_samsung", "file='power/Phone_type_samsung.png'"},
    {3, "Phone_type_other", "file='power/Phone_type_other.png'"},
    {0, "Phone_type_no_device", "file='power/Phone_type_no_device.png'"},
}};

}  // namespace

void CMpDevicePowerUI::UpdatePower(std::span<const uint8_t> block) {
  std::array<uint8_t, kPowerBlockSize> bytes{};
  std::copy_n(block.begin(), std::min(block.size(), bytes.size()), bytes.begin());

  auto* value = FindControl(QStringLiteral("device_power_value"));
  auto* wireless = FindControl(QStringLiteral("device_wuxian_logo"));
  auto* wirelessText = FindControl(QStringLiteral("device_wuxian_logo_text"));
  auto* wiredText = FindControl(QStringLiteral("device_youxian_logo_text"));
  auto* status = FindControl(QStringLiteral("device_power_status"));
  auto* powering = FindControl(QStringLiteral("device_powering_status"));
  auto* poweringText = FindControl(QStringLiteral("device_powering_status_text"));
  auto* phone = FindControl(QStringLiteral("device_phone_type"));
  if (!value || !wireless || !wirelessText || !wiredText || !status || !powering || !poweringText || !phone) return;

  const uint8_t level = bytes[power_byte::kLevel];
  value->SetText(QString::asprintf("%d%s", level, "%"));
  // The symbol shows the level itself, not a full battery whatever it is.
  status->SetBkImage(QString::fromLatin1(LevelImageOf(level)));
  if (familyCode_ == 1 || familyCode_ == 2) {
    wireless->SetBkImage(QString::fromLatin1(kWireless));
    powering->SetBkImage(QString::fromLatin1(kCharging));
    const bool onReceiver = bytes[power_byte::kOnReceiver] != 0;
    wirelessText->SetVisible(onReceiver);
    wiredText->SetVisible(!onReceiver);
  }
  // Other charge states leave the charging parts as they are.
  const uint8_t chargeState = bytes[power_byte::kChargeState];
  if (chargeState <= kLastKnownChargeState) {
    poweringText->SetVisible(false);
    value->SetVisible(true);
    powering->SetBkImage(QString::fromLatin1(kCharging));
    powering->SetVisible(chargeState == kChargeStateCharging);
  }
  if (familyCode_ == 3) {
    const uint8_t code = bytes[power_byte::kPhoneType];
    const auto it = std::find_if(kPhoneTypes.begin(), kPhoneTypes.end() - 1,
                                 [code](const PhoneType& type) { return type.code == code; });
    phone->SetResourceText(true);
    phone->SetText(QString::fromLatin1(it->text));
    phone->SetBkImage(QString::fromLatin1(it->image));
  }
}

void CMpDevicePowerUI::ShowPowerGroup(bool shown) {
  if (auto* group = FindControl(QStringLiteral("device_power_Layout"))) group->SetVisible(shown);
}

}  // namespace zintor::app
