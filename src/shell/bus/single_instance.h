#pragma once
// The single-instance guard: the running instance owns the program's name on
// the session bus. Without a session bus, a lock file in the user's runtime
// folder stands in (held with flock, so a crashed instance leaves no stale lock).

#include <QDBusConnection>
#include <QString>

namespace zintor::bus {

class SingleInstanceGuard {
 public:
  enum class Result { First, AnotherRunning, Failed };

  SingleInstanceGuard() = default;
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  Result Acquire(QDBusConnection connection);
  // The fallback alone, in `folder` ($XDG_RUNTIME_DIR, else a private folder under /tmp).
  Result AcquireLockFile(const QString& folder = QString());
  // Whether the lock file, not the bus name, marks this instance.
  bool HoldsLockFile() const { return lockFd_ >= 0; }

 private:
  QDBusConnection connection_{QString()};
  bool ownsName_ = false;
  int lockFd_ = -1;
};

// The folder for the lock file: $XDG_RUNTIME_DIR, else /tmp/zintor-<uid> (mode 0700).
QString RuntimeFolder();

}  // namespace zintor::bus
