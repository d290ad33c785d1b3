#include "shell/app/sleep_watcher.h"

#include "platform/trace.h"

namespace zintor::app {

SleepWatcher::SleepWatcher(Handler handler, QDBusConnection connection, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
  if (!connection.isConnected()) {
    trace::Line("sleep watcher: no system bus, sleep and wake-up go unnoticed");
    return;
  }
  listening_ = connection.connect(kLogindService, kLogindPath, kLogindManager, QStringLiteral("PrepareForSleep"),
                                  this, SLOT(OnPrepareForSleep(bool)));
}

void SleepWatcher::OnPrepareForSleep(bool sleeping) {
  trace::Printf("sleep watcher: %s", sleeping ? "the system goes to sleep" : "the system woke up");
  if (handler_) handler_(sleeping);
}

}  // namespace zintor::app
