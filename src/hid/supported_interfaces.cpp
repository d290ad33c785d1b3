#include "hid/supported_interfaces.h"

#include "hid/device_models.h"

namespace zintor::hid {
namespace {

constexpr uint16_t kVendor = kVendorOpenSource;
constexpr uint16_t kMouse = kMouseProductId;
constexpr uint16_t kReceiver = kMouseReceiverProductId;
constexpr uint16_t kSecond = kSecondReceiverProductId;
constexpr uint16_t kPad = kMousePadProductId;
constexpr uint16_t kHeadset = kHeadsetProductId;
constexpr uint16_t kKeyboard = kKeyboardProductId;
constexpr uint16_t kKeyboardReceiver = kKeyboardReceiverProductId;
constexpr uint16_t kCmdPage = 0xFF1C, kCmdUsage = 0x92;
constexpr uint16_t kConsumerPage = 0x0C, kConsumerUsage = 0x01;

// One row of the interface table, its fields named.
struct InterfaceRow {
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  uint16_t interfaceNumber;
  uint16_t collection;
  uint16_t kind;
  uint16_t role;
  uint16_t partner;
};

constexpr DEVICE_IDENTITY Row(const InterfaceRow& r) {
  const bool command = r.role == kRoleCommand;
  return DEVICE_IDENTITY{r.vendorId, r.productId, r.interfaceNumber, r.collection, r.kind, r.role, 0,
                         command ? kCmdPage : kConsumerPage, command ? kCmdUsage : kConsumerUsage,
                         1, r.partner, {}};
}

}  // namespace

// Rows with zero identifiers never match an interface: they keep the slots of
// models this build does not recognise.
const std::array<DEVICE_IDENTITY, kSupportedInterfaceCount> g_supportedInterfaces = {
    Row({.vendorId = kVendor, .productId = kKeyboard,
        .interfaceNumber = 1, .collection = 2, .kind = kKindKeyboard, .role = kRoleCommand, .partner = 2}),
    Row({.vendorId = kVendor, .productId = kKeyboard,
        .interfaceNumber = 1, .collection = 3, .kind = kKindKeyboard, .role = kRoleNotification, .partner = 3}),
    Row({.vendorId = kVendor, .productId = kKeyboardReceiver,
        .interfaceNumber = 1, .collection = 2, .kind = kKindKeyboardReceiver, .role = kRoleCommand, .partner = 0}),
    Row({.vendorId = kVendor, .productId = kKeyboardReceiver,
        .interfaceNumber = 1, .collection = 3, .kind = kKindKeyboardReceiver, .role = kRoleNotification,
        .partner = 1}),
    Row({.vendorId = kVendor, .productId = kMouse,
        .interfaceNumber = 1, .collection = 2, .kind = kKindMouse, .role = kRoleCommand, .partner = 6}),
    Row({.vendorId = kVendor, .productId = kMouse,
        .interfaceNumber = 0, .collection = 3, .kind = kKindMouse, .role = kRoleNotification, .partner = 7}),
    Row({.vendorId = kVendor, .productId = kReceiver,
        .interfaceNumber = 1, .collection = 2, .kind = kKindMouseReceiver, .role = kRoleCommand, .partner = 4}),
    Row({.vendorId = kVendor, .productId = kReceiver,
        .interfaceNumber = 0, .collection = 3, .kind = kKindMouseReceiver, .role = kRoleNotification, .partner = 5}),
    Row({.interfaceNumber = 1, .collection = 2, .kind = kKindMouse, .role = kRoleCommand, .partner = 10}),
    Row({.interfaceNumber = 1, .collection = 3, .kind = kKindMouse, .role = kRoleNotification, .partner = 11}),
    Row({.vendorId = kVendor, .productId = kSecond,
        .interfaceNumber = 0, .collection = 5, .kind = kKindMouseReceiver, .role = kRoleCommand, .partner = 8}),
    Row({.vendorId = kVendor, .productId = kSecond,
        .interfaceNumber = 0, .collection = 4, .kind = kKindMouseReceiver, .role = kRoleNotification, .partner = 9}),
    // The mouse pad has no receiver: its rows are their own partners.
    Row({.vendorId = kVendor, .productId = kPad,
        .interfaceNumber = 1, .collection = 2, .kind = kKindMousePad, .role = kRoleCommand, .partner = 12}),
    Row({.vendorId = kVendor, .productId = kPad,
        .interfaceNumber = 0, .collection = 3, .kind = kKindMousePad, .role = kRoleNotification, .partner = 13}),
    // The headset's HID interface follows its audio interfaces; no receiver either.
    Row({.vendorId = kVendor, .productId = kHeadset,
        .interfaceNumber = 3, .collection = 2, .kind = kKindHeadset, .role = kRoleCommand, .partner = 14}),
    Row({.vendorId = kVendor, .productId = kHeadset,
        .interfaceNumber = 3, .collection = 1, .kind = kKindHeadset, .role = kRoleNotification, .partner = 15}),
};

namespace {
constexpr const char* kSelectorLayout = "XML\\CustomControlXML\\DeviceOption.xml";
constexpr const char* kTabHeader = "tab_header_device";
constexpr const char* kPowerSwitch = "device_power_switch";
}  // namespace

const std::array<DeviceOptionRow, kPresentationRowCount> g_deviceOptionTable = {{
    {.selectorLayout = kSelectorLayout,
     .tabHeaderName = kTabHeader,
     .powerSwitchName = kPowerSwitch,
     .typeWord = "mouse",
     .modelIndex = 0,
     .vendorId = kVendor,
     .productId = kMouse,
     .kind = kKindMouse,
     .role = kRoleCommand},
    {.selectorLayout = kSelectorLayout,
     .tabHeaderName = kTabHeader,
     .powerSwitchName = kPowerSwitch,
     .typeWord = "mouse",
     .modelIndex = 0,
     .vendorId = 0,
     .productId = 0,
     .kind = kKindMouse,
     .role = kRoleCommand},
    {.selectorLayout = kSelectorLayout,
     .tabHeaderName = kTabHeader,
     .powerSwitchName = kPowerSwitch,
     .typeWord = "keyboard",
     .modelIndex = 0,
     .vendorId = kVendor,
     .productId = kKeyboard,
     .kind = kKindKeyboard,
     .role = kRoleCommand},
    {.selectorLayout = kSelectorLayout,
     .tabHeaderName = kTabHeader,
     .powerSwitchName = kPowerSwitch,
     .typeWord = "MousePad",
     .modelIndex = 2,
     .vendorId = kVendor,
     .productId = kMousePadProductId,
     .kind = kKindMousePad,
     .role = kRoleCommand},
    {.selectorLayout = kSelectorLayout,
     .tabHeaderName = kTabHeader,
     .powerSwitchName = kPowerSwitch,
     .typeWord = "HD",
     .modelIndex = 3,
     .vendorId = kVendor,
     .productId = kHeadsetProductId,
     .kind = kKindHeadset,
     .role = kRoleCommand},
}};

const std::array<DevicePageRow, kPresentationRowCount> g_devicePageTable = {{
    {.lightingZones = 15,
     .keys = 11,
     .batteryShown = true,
     .logoZone = -1,
     .pageLayout = "XML\\DeviceXml\\mousedevice.xml",
     .lightingSettingsFile = "numra_light"},
    {.lightingZones = 15,
     .keys = 11,
     .batteryShown = true,
     .logoZone = -1,
     .pageLayout = "XML\\DeviceXml\\mousedevice1.xml",
     .lightingSettingsFile = "numra_light"},
    {.lightingZones = 170,
     .keys = 170,
     .batteryShown = true,
     .logoZone = -1,
     .pageLayout = "XML\\DeviceXml\\keyboarddevice.xml",
     .lightingSettingsFile = "numra_light"},
    {.lightingZones = 15,
     .keys = 0,
     .batteryShown = false,
     .logoZone = -1,
     .pageLayout = "XML\\DeviceXml\\mousepaddevice.xml",
     .lightingSettingsFile = "numra_light",
     // Lighting only: no buttons, macros, performance or settings.
     .functionPages = FunctionPageBit(1) | FunctionPageBit(9)},
    {.lightingZones = 13,
     .keys = 0,
     .batteryShown = false,
     .logoZone = -1,
     .pageLayout = "XML\\DeviceXml\\hs6533device.xml",
     .lightingSettingsFile = "numra_light",
     // Lighting, its sound and voice changer pages, about: no buttons, macros,
     // performance or settings.
     .functionPages = FunctionPageBit(1) | FunctionPageBit(6) | FunctionPageBit(7) | FunctionPageBit(9)},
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
