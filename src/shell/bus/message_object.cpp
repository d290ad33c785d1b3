#include "shell/bus/message_object.h"

#include "shell/bus/message_bus.h"

namespace zintor::bus {

void MessageObject::Post(uint wParam, int lParam) { bus_.Deliver(message_, wParam, lParam); }

void MessageObject::CopyData(uint tag, const QByteArray& data) { bus_.DeliverCopyData(message_, tag, data); }

}  // namespace zintor::bus
