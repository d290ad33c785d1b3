#pragma once
// One published message object: the methods other programs call on it.

#include <QByteArray>
#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QObject>
#include <QtDBus/qtdbusglobal.h>

#include "shell/bus/message_ids.h"

namespace zintor::bus {

class MessageBus;

class MessageObject : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.zintor.PyrelDevice.Message")

 public:
  MessageObject(MessageBus& bus, Message message) : bus_(bus), message_(message) {}

 public slots:
  Q_NOREPLY void Post(uint wParam, int lParam);
  Q_NOREPLY void CopyData(uint tag, const QByteArray& data);

 signals:
  void Posted(uint wParam, int lParam);

 private:
  MessageBus& bus_;
  Message message_;
};

}  // namespace zintor::bus
