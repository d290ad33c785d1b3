#include "shell/bus/message_object.h"

#include <QDBusConnectionInterface>

#include "shell/bus/message_bus.h"

namespace zintor::bus {

void MessageObject::Post(uint wParam, int lParam) {
  // An updater's reports count only from the process the program started:
  // the bus daemon names the sender's process.
  qint64 senderPid = 0;
  if (message_ == Message::ForwardSettings && calledFromDBus()) {
    const QDBusReply<uint> pid = connection().interface()->servicePid(message().service());
    if (pid.isValid()) senderPid = pid.value();
  }
  bus_.Deliver(message_, wParam, lParam, senderPid);
}

void MessageObject::CopyData(uint tag, const QByteArray& data) { bus_.DeliverCopyData(message_, tag, data); }

}  // namespace zintor::bus
