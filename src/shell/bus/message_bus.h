#pragma once
// The messages between programs on the D-Bus session bus. Each message name
// is one object (kObjectPathPrefix + its constant) with:
//  - the signal "Posted(u wParam, i lParam)": a broadcast to every program;
//  - the method "Post(u, i)": a message addressed to this program;
//  - the method "CopyData(u tag, ay data)": a block of data with a tag.
// Every listener hears broadcasts, its own included.
//
// What arrives is queued and handed on a few messages per turn of the event
// loop, so that a flood from another program cannot stall the interface: the
// queue is bounded, a message already waiting is not queued twice, and a
// newer copy-data block replaces a waiting one of the same tag. Copy-data
// blocks are held to their sizes (copy_data_limits.h).

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "shell/bus/message_ids.h"

namespace zintor::bus {

class MessageBus : public QObject {
  Q_OBJECT

 public:
  using MessageHandler = std::function<void(Message message, quint32 wParam, qint32 lParam)>;
  using CopyDataHandler = std::function<void(Message message, quint32 tag, const QByteArray& data)>;

  explicit MessageBus(QDBusConnection connection, QObject* parent = nullptr);
  ~MessageBus() override;

  bool IsConnected() const { return connection_.isConnected(); }
  QDBusConnection Connection() const { return connection_; }

  // Publishes the message objects so that other programs can address this one.
  bool Publish();
  // Listens to every program's broadcasts.
  bool Listen();

  void SetMessageHandler(MessageHandler handler) { onMessage_ = std::move(handler); }
  void SetCopyDataHandler(CopyDataHandler handler) { onCopyData_ = std::move(handler); }

  bool Broadcast(Message message, quint32 wParam, qint32 lParam);
  // Sends to the program that owns `service` (the running instance by default); no reply awaited.
  bool Post(Message message, quint32 wParam, qint32 lParam, const QString& service = kServiceName);
  bool CopyData(Message message, quint32 tag, const QByteArray& data, const QString& service = kServiceName);
  // Whether some program owns `service` on the bus now.
  bool HasOwner(const QString& service) const;

  // Called by the published objects: queued for the handlers. `senderPid`:
  // the sending process where the bus named it (0 otherwise).
  void Deliver(Message message, quint32 wParam, qint32 lParam, qint64 senderPid = 0);
  // While a message handler runs: the process that sent its message, 0 when
  // unknown (broadcasts, and messages whose sender is not asked for).
  qint64 DeliveringSenderPid() const { return deliveringSenderPid_; }
  void DeliverCopyData(Message message, quint32 tag, const QByteArray& data);

  // At most this many messages wait; beyond it the oldest waiting one is
  // dropped for each that arrives.
  static constexpr size_t kMaxQueued = 256;
  // At most this many are handed on per turn of the event loop.
  static constexpr int kMaxPerTurn = 16;
  // How many were dropped because the queue was full.
  size_t Dropped() const { return dropped_; }

 private slots:
  void OnPosted(const QDBusMessage& message);

 private:
  struct Inbound {
    Message message;
    bool copyData = false;
    quint32 first = 0;  // wParam, or the copy-data tag
    qint32 lParam = 0;
    QByteArray data;
    qint64 senderPid = 0;
  };
  void Enqueue(Inbound inbound);
  void Drain();

  QDBusConnection connection_;
  std::vector<std::unique_ptr<QObject>> objects_;
  MessageHandler onMessage_;
  CopyDataHandler onCopyData_;
  std::deque<Inbound> queue_;
  QTimer drainTimer_;
  size_t dropped_ = 0;
  qint64 deliveringSenderPid_ = 0;
};

}  // namespace zintor::bus
