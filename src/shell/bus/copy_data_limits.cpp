#include "shell/bus/copy_data_limits.h"

namespace zintor::bus {

std::optional<size_t> CopyDataBytesTaken(Message message, uint32_t tag) {
  for (const CopyDataLimit& limit : kCopyDataLimits) {
    if (limit.message == message && limit.tag == tag) return limit.maxBytes;
  }
  return std::nullopt;
}

}  // namespace zintor::bus
