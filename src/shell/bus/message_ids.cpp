#include "shell/bus/message_ids.h"

namespace zintor::bus {

const MessageSpec& SpecOf(Message message) { return kMessages[static_cast<size_t>(message)]; }

}  // namespace zintor::bus
