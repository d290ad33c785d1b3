#pragma once
// The supported models, one row each: what a model's USB identifiers mean to
// the rest of the system. The device logic, the pages and zintorctl read a
// model's differences here; no code compares product identifiers itself.
//
// The devices are not yet registered under identifiers of their own; they
// use the open-source vendor 0x1209 with test product numbers. Models this
// build cannot find have identifiers 0 (never matched) or, for those the
// device list shows a row for, a product number no device answers with.

#include <cstdint>
#include <span>

#include "hid/device_identity.h"

namespace zintor::hid {

inline constexpr uint16_t kVendorOpenSource = 0x1209;

inline constexpr uint16_t kMouseProductId = 0x0001;           // the tri-mode mouse on its cable
inline constexpr uint16_t kMouseReceiverProductId = 0x0002;   // its 2.4 GHz receiver
inline constexpr uint16_t kSecondReceiverProductId = 0x0003;  // a further receiver model
inline constexpr uint16_t kMousePadProductId = 0x0004;        // the illuminated mouse pad
inline constexpr uint16_t kHeadsetProductId = 0x0005;         // the USB headset (its HID interface)
inline constexpr uint16_t kKeyboardProductId = 0x0006;        // the keyboard on its cable
inline constexpr uint16_t kKeyboardReceiverProductId = 0x0007;  // the keyboard's 2.4 GHz receiver

enum class DeviceFamily : uint8_t { Mouse, Keyboard, MousePad, Headset };

// Where a mouse keeps its report-rate choice among the system stages.
enum class ReportRateEntry : uint8_t {
  Cable,     // entry 17
  Receiver,  // entry 18
};

struct DeviceModel {
  const char* name;  // for people: traces, zintorctl
  uint16_t vendorId;
  uint16_t productId;
  DeviceKind kind;  // the interface-table kind it is found as
  DeviceFamily family;
  int presentationRow;  // its row of the presentation tables (layouts, zone and key counts)
  // Report-rate choices the model offers (the first this many of the page's
  // six) and where the choice is kept.
  int reportRateChoices;
  ReportRateEntry reportRateEntry;
  // Its firmware version is looked at: the update prompt, and whether the
  // battery can be read.
  bool firmwareChecked;
};

std::span<const DeviceModel> DeviceModels();

// The model with these identifiers, or nullptr (identifiers 0 never match).
const DeviceModel* FindDeviceModel(uint16_t vendorId, uint16_t productId);

// Whether the model is reached through a receiver.
bool IsReceiver(const DeviceModel& model);

// What people call a device of the family: "mouse", "keyboard", "mouse pad", "headset".
const char* FamilyNoun(DeviceFamily family);

}  // namespace zintor::hid
