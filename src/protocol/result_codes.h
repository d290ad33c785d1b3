#pragma once
// The result codes of every transaction and device command.

namespace zintor::protocol {

inline constexpr int kResultSuccess = 1;
inline constexpr int kResultNoReply = 0;          // not connected (nothing sent), or no reply could be read
inline constexpr int kResultWriteFailed = -1;     // the request could not be written
inline constexpr int kResultReceiverError = -101;  // the receiver's error reply, or a reply with a bad CRC
inline constexpr int kResultStatusFF = -102;      // the reply's status byte is 0xFF
inline constexpr int kResultStatusFE = -103;      // the reply's status byte is 0xFE
inline constexpr int kResultBadPage = -201;       // a page other than 0 for a key-page command

// A short English sentence for a result code, for messages of the tools.
const char* ResultMeaning(int result);

}  // namespace zintor::protocol
