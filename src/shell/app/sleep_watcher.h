#pragma once
// Hears the system announce sleep and wake-up: logind's PrepareForSleep
// signal on the system bus (true before sleeping, false after waking). Without
// a system bus or logind nothing is ever heard, and nothing complains.

#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace zintor::app {

class SleepWatcher : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(bool sleeping)>;

  // `connection` is the system bus in the program, a private bus in tests.
  explicit SleepWatcher(Handler handler, QDBusConnection connection = QDBusConnection::systemBus(),
                        QObject* parent = nullptr);
  // Whether the signal is being listened to.
  bool IsListening() const { return listening_; }

 private slots:
  void OnPrepareForSleep(bool sleeping);

 private:
  Handler handler_;
  bool listening_ = false;
};

inline constexpr const char* kLogindService = "org.freedesktop.login1";
inline constexpr const char* kLogindPath = "/org/freedesktop/login1";
inline constexpr const char* kLogindManager = "org.freedesktop.login1.Manager";

}  // namespace zintor::app
