#include "shell/bus/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDBusConnectionInterface>

#include "platform/trace.h"
#include "shell/bus/message_ids.h"

namespace zintor::bus {

QString RuntimeFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) return QString::fromLocal8Bit(runtime);
  const QString folder = QString("/tmp/zintor-%1").arg(::getuid());
  ::mkdir(folder.toLocal8Bit().constData(), 0700);
  return folder;
}

SingleInstanceGuard::~SingleInstanceGuard() {
  if (ownsName_) connection_.unregisterService(kServiceName);
  if (lockFd_ >= 0) ::close(lockFd_);
}

SingleInstanceGuard::Result SingleInstanceGuard::Acquire(QDBusConnection connection) {
  if (!connection.isConnected() || connection.interface() == nullptr) {
    trace::Line("single instance: no session bus, using a lock file");
    return AcquireLockFile();
  }
  const auto reply = connection.interface()->registerService(kServiceName, QDBusConnectionInterface::DontQueueService,
                                                             QDBusConnectionInterface::DontAllowReplacement);
  if (!reply.isValid()) return Result::Failed;
  if (reply.value() != QDBusConnectionInterface::ServiceRegistered) return Result::AnotherRunning;
  connection_ = connection;
  ownsName_ = true;
  return Result::First;
}

SingleInstanceGuard::Result SingleInstanceGuard::AcquireLockFile(const QString& folder) {
  const QString path = (folder.isEmpty() ? RuntimeFolder() : folder) + "/Pyrel Device.lock";
  const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Result::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return Result::AnotherRunning;
  }
  lockFd_ = fd;
  return Result::First;
}

}  // namespace zintor::bus
