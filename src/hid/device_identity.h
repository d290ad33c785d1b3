#pragma once
// DEVICE_IDENTITY: one row of the supported-interface table and, at run
// time, one slot of the device list.

#include <array>
#include <cstdint>
#include <string>

namespace zintor::hid {

// Device kind codes.
enum DeviceKind : uint16_t {
  kKindKeyboard = 1,
  kKindMouse = 2,
  kKindMousePad = 3,
  kKindMouseReceiver = 6,
  kKindHeadset = 7,
  kKindKeyboardReceiver = 9,
};

inline constexpr uint16_t kRoleCommand = 0;
inline constexpr uint16_t kRoleNotification = 0xFF;

struct DEVICE_IDENTITY {
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  uint16_t interfaceNumber = 0;
  uint16_t collectionNumber = 0;
  uint16_t kind = 0;
  uint16_t role = 0;
  uint16_t connected = 0;
  uint16_t usagePage = 0;
  uint16_t usage = 0;
  uint16_t hasPartner = 0;
  uint16_t partnerIndex = 0;
  std::string path;

  bool IsFree() const { return connected == 0 && path.empty(); }
};

// Type words, used as folder and document names.
const char* TypeWordForKind(uint16_t kind);
const char* KindName(uint16_t kind);

}  // namespace zintor::hid
