#pragma once
// USB identifiers of the supported models, kept in this one place. The
// devices are not yet registered under identifiers of their own; they use the
// open-source vendor 0x1209 with test product numbers.

#include <cstdint>

namespace zintor::hid {

inline constexpr uint16_t kVendorOpenSource = 0x1209;

inline constexpr uint16_t kMouseProductId = 0x0001;           // the tri-mode mouse on its cable
inline constexpr uint16_t kMouseReceiverProductId = 0x0002;   // its 2.4 GHz receiver
inline constexpr uint16_t kSecondReceiverProductId = 0x0003;  // a further receiver model
inline constexpr uint16_t kMousePadProductId = 0x0004;        // presentation row only: never discovered
inline constexpr uint16_t kHeadsetProductId = 0x0005;         // presentation row only: never discovered

}  // namespace zintor::hid
