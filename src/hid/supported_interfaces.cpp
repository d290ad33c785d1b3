#include "hid/supported_interfaces.h"

#include "hid/device_ids.h"

namespace zintor::hid {
namespace {

constexpr uint16_t kVendor = kVendorOpenSource;
constexpr uint16_t kMouse = kMouseProductId;
constexpr uint16_t kReceiver = kMouseReceiverProductId;
constexpr uint16_t kSecond = kSecondReceiverProductId;
constexpr uint16_t kCmdPage = 0xFF1C, kCmdUsage = 0x92;
constexpr uint16_t kConsumerPage = 0x0C, kConsumerUsage = 0x01;

constexpr DEVICE_IDENTITY Row(uint16_t vid, uint16_t pid, uint16_t interfaceNumber, uint16_t collection,
                              uint16_t kind, uint16_t role, uint16_t partner) {
  const bool command = role == kRoleCommand;
  return DEVICE_IDENTITY{vid, pid, interfaceNumber, collection, kind, role, 0,
                         command ? kCmdPage : kConsumerPage, command ? kCmdUsage : kConsumerUsage,
                         1, partner, {}};
}

}  // namespace

// Rows with zero identifiers never match an interface: they keep the slots of
// models this build does not recognise.
const std::array<DEVICE_IDENTITY, kSupportedInterfaceCount> g_supportedInterfaces = {
    Row(0, 0, 1, 2, kKindKeyboard, kRoleCommand, 2),
    Row(0, 0, 1, 3, kKindKeyboard, kRoleNotification, 3),
    Row(0, 0, 1, 2, kKindKeyboardReceiver, kRoleCommand, 0),
    Row(0, 0, 1, 3, kKindKeyboardReceiver, kRoleNotification, 1),
    Row(kVendor, kMouse, 1, 2, kKindMouse, kRoleCommand, 6),
    Row(kVendor, kMouse, 0, 3, kKindMouse, kRoleNotification, 7),
    Row(kVendor, kReceiver, 1, 2, kKindMouseReceiver, kRoleCommand, 4),
    Row(kVendor, kReceiver, 0, 3, kKindMouseReceiver, kRoleNotification, 5),
    Row(0, 0, 1, 2, kKindMouse, kRoleCommand, 10),
    Row(0, 0, 1, 3, kKindMouse, kRoleNotification, 11),
    Row(kVendor, kSecond, 0, 5, kKindMouseReceiver, kRoleCommand, 8),
    Row(kVendor, kSecond, 0, 4, kKindMouseReceiver, kRoleNotification, 9),
};

namespace {
constexpr const char* kSelectorLayout = "XML\\CustomControlXML\\DeviceOption.xml";
constexpr const char* kTabHeader = "tab_header_device";
constexpr const char* kPowerSwitch = "device_power_switch";
}  // namespace

const std::array<DeviceOptionRow, kPresentationRowCount> g_deviceOptionTable = {{
    {kSelectorLayout, kTabHeader, kPowerSwitch, "mouse", 0, kVendor, kMouse, kKindMouse, kRoleCommand},
    {kSelectorLayout, kTabHeader, kPowerSwitch, "mouse", 0, 0, 0, kKindMouse, kRoleCommand},
    {kSelectorLayout, kTabHeader, kPowerSwitch, "keyboard", 0, 0, 0, kKindKeyboard, kRoleCommand},
    {kSelectorLayout, kTabHeader, kPowerSwitch, "MousePad", 2, kVendor, kMousePadProductId, kKindMousePad, kRoleCommand},
    {kSelectorLayout, kTabHeader, kPowerSwitch, "HD", 3, kVendor, kHeadsetProductId, kKindHeadset, kRoleCommand},
}};

const std::array<DevicePageRow, kPresentationRowCount> g_devicePageTable = {{
    {15, 11, true, -1, "XML\\DeviceXml\\mousedevice.xml", "numra_light"},
    {15, 11, true, -1, "XML\\DeviceXml\\mousedevice1.xml", "numra_light"},
    {170, 170, false, -1, "XML\\DeviceXml\\keyboarddevice.xml", "numra_light"},
    {15, 0, false, -1, "XML\\DeviceXml\\mousepaddevice.xml", "numra_light"},
    {13, 0, false, -1, "XML\\DeviceXml\\hs6533device.xml", "numra_light"},
}};

int FindRowByKind(uint16_t vendorId, uint16_t productId, uint16_t kind, uint16_t role) {
  for (size_t i = 0; i < g_supportedInterfaces.size(); ++i) {
    const DEVICE_IDENTITY& row = g_supportedInterfaces[i];
    if (row.vendorId == vendorId && row.productId == productId && row.kind == kind && row.role == role) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FindPresentationRow(uint16_t vendorId, uint16_t productId, uint16_t kind, uint16_t role) {
  for (size_t i = 0; i < g_deviceOptionTable.size(); ++i) {
    const DeviceOptionRow& row = g_deviceOptionTable[i];
    if (row.vendorId == vendorId && row.productId == productId && row.kind == kind && row.role == role) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace zintor::hid
