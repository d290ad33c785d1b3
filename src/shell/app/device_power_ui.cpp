#include "shell/app/device_power_ui.h"

#include <algorithm>
#include <array>

namespace zintor::app {
namespace {

constexpr const char* kPowering = "file='power/powering.png'";
constexpr const char* kWireless = "file='power/WIFI_normal.png'";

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

  value->SetText(QString::asprintf("%d%s", bytes[power_byte::kLevel], "%"));
  if (familyCode_ == 1 || familyCode_ == 2) {
    wireless->SetBkImage(QString::fromLatin1(kWireless));
    powering->SetBkImage(QString::fromLatin1(kPowering));
    const bool onReceiver = bytes[power_byte::kOnReceiver] != 0;
    wirelessText->SetVisible(onReceiver);
    wiredText->SetVisible(!onReceiver);
  }
  // Other charge states leave the charging parts as they are.
  if (bytes[power_byte::kChargeState] <= 2) {
    poweringText->SetVisible(false);
    value->SetVisible(true);
    status->SetBkImage(QString::fromLatin1(kPowering));
    powering->SetBkImage(QString::fromLatin1(kPowering));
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
