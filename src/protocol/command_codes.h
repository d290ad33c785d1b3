#pragma once
// The command codes of the 64-byte command reports (byte 3).

#include <cstdint>

namespace zintor::protocol {

enum CommandCode : uint8_t {
  kCmdOpen = 0x01,
  kCmdClose = 0x02,
  kCmdReadInfo = 0x03,
  kCmdReadMemory = 0x05,
  kCmdWriteMemory = 0x06,
  kCmdReadKeyTable = 0x07,
  kCmdReadKeyPage = 0x08,
  kCmdWriteKeyPage = 0x09,
  kCmdReadPagedMemory = 0x0A,
  kCmdWritePagedMemory = 0x0B,
  kCmdWriteLightFrame = 0x12,
  kCmdWriteMacroData = 0x15,
  kCmdWriteRecoilData = 0x17,
  kCmdReadStatus = 0x1A,
  kCmdReadKeyAttributes = 0x1B,
  kCmdLightControl = 0x1C,
  kCmdWriteKeyPage2 = 0x27,
  kCmdLinkCheck = 0xAA,
};

// Byte 3 of the receiver's own error reply (the same value as the link check).
inline constexpr uint8_t kReceiverErrorReply = 0xAA;
// Byte 8 of a link-check reply when the device behind the receiver answers.
inline constexpr uint8_t kLinkedMark = 0xFF;

// Status bytes (byte 7) that report failure; any other value is success.
inline constexpr uint8_t kStatusFailureFF = 0xFF;
inline constexpr uint8_t kStatusFailureFE = 0xFE;

// The page size that callers of the paged commands pass.
inline constexpr uint16_t kPageSize = 512;

}  // namespace zintor::protocol
