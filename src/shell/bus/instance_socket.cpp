#include "shell/bus/instance_socket.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/trace.h"
#include "shell/bus/single_instance.h"

namespace zintor::bus {
namespace {

constexpr const char* kSocketName = "/Pyrel Device.socket";
// One line each way; anything longer is no request of ours.
constexpr const char kRequest[] = "MSG_INSTANCE\n";
constexpr const char kAnswer[] = "OK\n";
constexpr qint64 kMaxLine = 64;

}  // namespace

QString InstanceSocketPath(const QString& folder) {
  return (folder.isEmpty() ? RuntimeFolder() : folder) + QString::fromLatin1(kSocketName);
}

InstanceSocket::InstanceSocket() = default;

InstanceSocket::~InstanceSocket() {
  if (server_) server_->close();
}

bool InstanceSocket::Listen(const QString& path, std::function<void()> asked) {
  asked_ = std::move(asked);
  if (server_ == nullptr) {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] { OnConnection(); });
  }
  QLocalServer::removeServer(path);
  if (!server_->listen(path)) {
    trace::Printf("instance socket: cannot listen on %s: %s", qPrintable(path), qPrintable(server_->errorString()));
    return false;
  }
  trace::Printf("instance socket: listening on %s", qPrintable(path));
  return true;
}

void InstanceSocket::OnConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxLine) socket->abort();
        return;
      }
      const QByteArray line = socket->readLine(kMaxLine + 1);
      if (line != QByteArray(kRequest)) {
        socket->abort();
        return;
      }
      trace::Line("instance socket: MSG_INSTANCE from a second start");
      socket->write(kAnswer);
      socket->flush();
      if (asked_) asked_();
    });
  }
}

bool InstanceSocket::Ask(const QString& path, std::chrono::milliseconds limit) {
  QLocalSocket socket;
  socket.connectToServer(path);
  const int ms = static_cast<int>(limit.count());
  if (!socket.waitForConnected(ms)) return false;
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(ms)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(ms)) return false;
  }
  return socket.readLine(kMaxLine + 1) == QByteArray(kAnswer);
}

}  // namespace zintor::bus
