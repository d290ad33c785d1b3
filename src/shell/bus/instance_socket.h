#pragma once
// Where a second start finds the running instance when there is no session
// bus: a local socket beside the lock file in the user's runtime folder. The
// instance that holds the lock listens on it; a second start asks it for its
// window and waits for the answer, so that it can say whether it got through.
// A plain Unix socket watched by the event loop: one line each way.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace zintor::bus {

// The socket's path in `folder` (RuntimeFolder() when empty).
QString InstanceSocketPath(const QString& folder = QString());

class InstanceSocket : public QObject {
 public:
  InstanceSocket();
  ~InstanceSocket() override;

  // Listens on `path`, replacing a socket left by an instance that ended
  // without removing it (only the lock's holder listens). `asked` runs on
  // this thread for every second start. False when it cannot listen.
  bool Listen(const QString& path, std::function<void()> asked);

  // From a second start: asks the instance on `path` for its window; true
  // once it answered within `limit`.
  static bool Ask(const QString& path, std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

 private:
  struct Connection;
  void Accept();
  void Read(Connection* connection);
  void Close(Connection* connection);

  int listening_ = -1;
  QByteArray path_;
  std::unique_ptr<QSocketNotifier> listener_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::function<void()> asked_;
};

}  // namespace zintor::bus
