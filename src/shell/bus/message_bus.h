#pragma once
// The messages between programs on the D-Bus session bus. Each message name
// is one object (kObjectPathPrefix + its constant) with:
//  - the signal "Posted(u wParam, i lParam)": a broadcast to every program;
//  - the method "Post(u, i)": a message addressed to this program;
//  - the method "CopyData(u tag, ay data)": a block of data with a tag.
// Every listener hears broadcasts, its own included.

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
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

  // Called by the published objects.
  void Deliver(Message message, quint32 wParam, qint32 lParam);
  void DeliverCopyData(Message message, quint32 tag, const QByteArray& data);

 private slots:
  void OnPosted(const QDBusMessage& message);

 private:
  QDBusConnection connection_;
  std::vector<std::unique_ptr<QObject>> objects_;
  MessageHandler onMessage_;
  CopyDataHandler onCopyData_;
};

}  // namespace zintor::bus
