#pragma once
// Report descriptors of the simulated models, written item by item as a real
// device's firmware would carry them.

#include <cstdint>
#include <vector>

namespace zintor::sim {

inline constexpr uint8_t kMouseReportId = 0x01;
inline constexpr uint8_t kKeyboardReportId = 0x02;
inline constexpr uint8_t kConsumerReportId = 0x03;  // notification codes
inline constexpr uint8_t kCommandReportId = 0x04;   // the 64-byte command reports
inline constexpr uint8_t kSystemReportId = 0x05;
inline constexpr uint8_t kHeadsetLightReportId = 0xFF;  // the headset's 11-byte zone reports

// Boot-like mouse, keyboard and consumer collections (in that order).
std::vector<uint8_t> InputInterfaceDescriptor();
// System control, then the vendor command collection (0xFF1C/0x92).
std::vector<uint8_t> CommandInterfaceDescriptor();
// The keyboard's boot keyboard interface.
std::vector<uint8_t> KeyboardInputDescriptor();
// The keyboard's second interface: system control, vendor command, consumer.
std::vector<uint8_t> KeyboardCommandInterfaceDescriptor();
// The second receiver's single interface: mouse, keyboard, system control,
// consumer, vendor command.
std::vector<uint8_t> CombinedReceiverDescriptor();
// The headset's HID interface beside its audio: consumer (notification
// codes), then the vendor collection with the command reports and the
// 10-byte lighting output report after its identifier.
std::vector<uint8_t> HeadsetInterfaceDescriptor();

}  // namespace zintor::sim
