#include "shell/bus/message_bus.h"

#include <QDBusConnectionInterface>

#include "platform/trace.h"
#include "shell/bus/message_object.h"

namespace zintor::bus {
namespace {

QString PathOf(Message message) { return QString(kObjectPathPrefix) + SpecOf(message).constant; }

std::optional<Message> MessageOfPath(const QString& path) {
  for (const MessageSpec& spec : kMessages) {
    if (path == PathOf(spec.id)) return spec.id;
  }
  return std::nullopt;
}

}  // namespace

MessageBus::MessageBus(QDBusConnection connection, QObject* parent) : QObject(parent), connection_(connection) {}

MessageBus::~MessageBus() {
  for (const MessageSpec& spec : kMessages) connection_.unregisterObject(PathOf(spec.id));
}

bool MessageBus::Publish() {
  if (!IsConnected()) return false;
  bool all = true;
  for (const MessageSpec& spec : kMessages) {
    auto object = std::make_unique<MessageObject>(*this, spec.id);
    all = connection_.registerObject(PathOf(spec.id), object.get(),
                                     QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
          all;
    objects_.push_back(std::move(object));
  }
  return all;
}

bool MessageBus::Listen() {
  if (!IsConnected()) return false;
  // Any sender, any of our paths: the path tells which message it is.
  return connection_.connect(QString(), QString(), kInterfaceName, "Posted", this, SLOT(OnPosted(QDBusMessage)));
}

bool MessageBus::Broadcast(Message message, quint32 wParam, qint32 lParam) {
  QDBusMessage signal = QDBusMessage::createSignal(PathOf(message), kInterfaceName, "Posted");
  signal << wParam << lParam;
  return connection_.send(signal);
}

bool MessageBus::Post(Message message, quint32 wParam, qint32 lParam, const QString& service) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, PathOf(message), kInterfaceName, "Post");
  call << wParam << lParam;
  call.setAutoStartService(false);
  return connection_.send(call);
}

bool MessageBus::CopyData(Message message, quint32 tag, const QByteArray& data, const QString& service) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, PathOf(message), kInterfaceName, "CopyData");
  call << tag << data;
  call.setAutoStartService(false);
  return connection_.send(call);
}

void MessageBus::Deliver(Message message, quint32 wParam, qint32 lParam) {
  trace::Printf("bus: %s (%u, %d)", SpecOf(message).constant, wParam, lParam);
  if (onMessage_) onMessage_(message, wParam, lParam);
}

void MessageBus::DeliverCopyData(Message message, quint32 tag, const QByteArray& data) {
  trace::Printf("bus: %s copy-data tag %u, %lld bytes", SpecOf(message).constant, tag,
                static_cast<long long>(data.size()));
  if (onCopyData_) onCopyData_(message, tag, data);
}

void MessageBus::OnPosted(const QDBusMessage& message) {
  const auto id = MessageOfPath(message.path());
  const QList<QVariant> args = message.arguments();
  // Foreign senders may send anything: only the expected shape is taken.
  if (!id || args.size() != 2 || !args[0].canConvert<quint32>() || !args[1].canConvert<qint32>()) return;
  Deliver(*id, args[0].toUInt(), args[1].toInt());
}

}  // namespace zintor::bus
