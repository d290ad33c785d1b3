#include "shell/bus/message_bus.h"

#include <QDBusConnectionInterface>

#include <algorithm>

#include "platform/trace.h"
#include "shell/bus/copy_data_limits.h"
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

MessageBus::MessageBus(QDBusConnection connection, QObject* parent) : QObject(parent), connection_(connection) {
  drainTimer_.setSingleShot(true);
  drainTimer_.setInterval(0);
  connect(&drainTimer_, &QTimer::timeout, this, &MessageBus::Drain);
}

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

void MessageBus::Deliver(Message message, quint32 wParam, qint32 lParam, qint64 senderPid) {
  Enqueue({message, false, wParam, lParam, {}, senderPid});
}

void MessageBus::DeliverCopyData(Message message, quint32 tag, const QByteArray& data) {
  const std::optional<size_t> taken = CopyDataBytesTaken(message, tag);
  // A block shorter than its tag's size is not the block its reader expects.
  if (!taken || data.isEmpty() || static_cast<size_t>(data.size()) < *taken) {
    trace::Printf("bus: %s copy-data tag %u of %lld bytes ignored", SpecOf(message).constant, tag,
                  static_cast<long long>(data.size()));
    return;
  }
  // Only what is read is kept; the rest is freed with the call.
  const auto kept = static_cast<qsizetype>(std::min(*taken, static_cast<size_t>(data.size())));
  Enqueue({message, true, tag, 0, QByteArray(data.constData(), kept), 0});
}

void MessageBus::Enqueue(Inbound inbound) {
  // The latest waiting message of the same name (and tag) decides: a post
  // equal to it adds nothing, and a newer block of a tag replaces the waiting
  // one (sound levels, a device report: only the newest matters).
  for (auto waiting = queue_.rbegin(); waiting != queue_.rend(); ++waiting) {
    if (waiting->message != inbound.message || waiting->copyData != inbound.copyData) continue;
    if (inbound.copyData) {
      if (waiting->first != inbound.first) continue;
      waiting->data = std::move(inbound.data);
      return;
    }
    if (waiting->first == inbound.first && waiting->lParam == inbound.lParam &&
        waiting->senderPid == inbound.senderPid) {
      return;
    }
    break;
  }
  if (queue_.size() >= kMaxQueued) {
    // The oldest waiting message goes: under a flood the latest word of a
    // peer (a game's end, the light owner) is the one that still matters.
    if (dropped_++ == 0) trace::Printf("bus: more than %zu messages waiting; dropping the oldest", kMaxQueued);
    queue_.pop_front();
  }
  queue_.push_back(std::move(inbound));
  if (!drainTimer_.isActive()) drainTimer_.start();
}

void MessageBus::Drain() {
  for (int handed = 0; handed < kMaxPerTurn && !queue_.empty(); ++handed) {
    const Inbound inbound = std::move(queue_.front());
    queue_.pop_front();
    if (inbound.copyData) {
      trace::Printf("bus: %s copy-data tag %u, %lld bytes", SpecOf(inbound.message).constant, inbound.first,
                    static_cast<long long>(inbound.data.size()));
      if (onCopyData_) onCopyData_(inbound.message, inbound.first, inbound.data);
    } else {
      trace::Printf("bus: %s (%u, %d)", SpecOf(inbound.message).constant, inbound.first, inbound.lParam);
      deliveringSenderPid_ = inbound.senderPid;
      if (onMessage_) onMessage_(inbound.message, inbound.first, inbound.lParam);
      deliveringSenderPid_ = 0;
    }
  }
  // The rest waits for the next turn, after whatever else the loop has to do.
  if (!queue_.empty()) drainTimer_.start();
}

void MessageBus::OnPosted(const QDBusMessage& message) {
  const auto id = MessageOfPath(message.path());
  const QList<QVariant> args = message.arguments();
  // Foreign senders may send anything: only the expected shape is taken.
  if (!id || args.size() != 2 || !args[0].canConvert<quint32>() || !args[1].canConvert<qint32>()) return;
  Deliver(*id, args[0].toUInt(), args[1].toInt());
}

}  // namespace zintor::bus
