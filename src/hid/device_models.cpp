#include "hid/device_models.h"

#include <array>

namespace zintor::hid {
namespace {

constexpr uint16_t kVendor = kVendorOpenSource;

// Presentation rows (see supported_interfaces.h).
constexpr int kMouseRow = 0;
constexpr int kSecondMouseRow = 1;  // the mouse of the second receiver
constexpr int kKeyboardRow = 2;
constexpr int kMousePadRow = 3;
constexpr int kHeadsetRow = 4;

constexpr std::array kModels = {
    DeviceModel{.name = "mouse",
                .vendorId = kVendor,
                .productId = kMouseProductId,
                .kind = kKindMouse,
                .family = DeviceFamily::Mouse,
                .presentationRow = kMouseRow,
                .reportRateChoices = 4,
                .reportRateEntry = ReportRateEntry::Cable,
                .firmwareChecked = true},
    DeviceModel{.name = "mouse receiver",
                .vendorId = kVendor,
                .productId = kMouseReceiverProductId,
                .kind = kKindMouseReceiver,
                .family = DeviceFamily::Mouse,
                .presentationRow = kMouseRow,
                .reportRateChoices = 4,
                .reportRateEntry = ReportRateEntry::Cable,
                .firmwareChecked = true},
    DeviceModel{.name = "second receiver",
                .vendorId = kVendor,
                .productId = kSecondReceiverProductId,
                .kind = kKindMouseReceiver,
                .family = DeviceFamily::Mouse,
                .presentationRow = kSecondMouseRow,
                .reportRateChoices = 6,
                .reportRateEntry = ReportRateEntry::Receiver,
                .firmwareChecked = true},
    DeviceModel{.name = "keyboard",
                .vendorId = kVendor,
                .productId = kKeyboardProductId,
                .kind = kKindKeyboard,
                .family = DeviceFamily::Keyboard,
                .presentationRow = kKeyboardRow,
                .reportRateChoices = 0,
                .reportRateEntry = ReportRateEntry::Cable,
                .firmwareChecked = false},
    DeviceModel{.name = "keyboard receiver",
                .vendorId = kVendor,
                .productId = kKeyboardReceiverProductId,
                .kind = kKindKeyboardReceiver,
                .family = DeviceFamily::Keyboard,
                .presentationRow = kKeyboardRow,
                .reportRateChoices = 0,
                .reportRateEntry = ReportRateEntry::Cable,
                .firmwareChecked = false},
    DeviceModel{.name = "mouse pad",
                .vendorId = kVendor,
                .productId = kMousePadProductId,
                .kind = kKindMousePad,
                .family = DeviceFamily::MousePad,
                .presentationRow = kMousePadRow,
                .reportRateChoices = 0,
                .reportRateEntry = ReportRateEntry::Cable,
                .firmwareChecked = false},
    DeviceModel{.name = "headset",
                .vendorId = kVendor,
                .productId = kHeadsetProductId,
                .kind = kKindHeadset,
                .family = DeviceFamily::Headset,
                .presentationRow = kHeadsetRow,
                .reportRateChoices = 0,
                .reportRateEntry = ReportRateEntry::Cable,
                .firmwareChecked = false},
};

}  // namespace

std::span<const DeviceModel> DeviceModels() { return kModels; }

const DeviceModel* FindDeviceModel(uint16_t vendorId, uint16_t productId) {
  if (vendorId == 0 && productId == 0) return nullptr;
  for (const DeviceModel& model : kModels) {
    if (model.vendorId == vendorId && model.productId == productId) return &model;
  }
  return nullptr;
}

bool IsReceiver(const DeviceModel& model) {
  return model.kind == kKindMouseReceiver || model.kind == kKindKeyboardReceiver;
}

const char* FamilyNoun(DeviceFamily family) {
  static constexpr std::array<const char*, 4> kNouns = {"mouse", "keyboard", "mouse pad", "headset"};
  const auto index = static_cast<size_t>(family);
  return index < kNouns.size() ? kNouns[index] : "device";
}

}  // namespace zintor::hid
