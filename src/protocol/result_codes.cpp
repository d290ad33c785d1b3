#include "protocol/result_codes.h"

namespace zintor::protocol {

const char* ResultMeaning(int result) {
  switch (result) {
    case kResultSuccess: return "success";
    case kResultNoReply: return "the device is not connected or did not reply";
    case kResultWriteFailed: return "the request could not be written";
    case kResultReceiverError: return "the receiver reported an error (or the reply failed its CRC check)";
    case kResultStatusFF: return "the device reported failure (status 0xFF)";
    case kResultStatusFE: return "the device reported failure (status 0xFE)";
    case kResultBadPage: return "a page other than 0 was asked for";
    default: return "unknown result";
  }
}

}  // namespace zintor::protocol
