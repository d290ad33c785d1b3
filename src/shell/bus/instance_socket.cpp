#include "shell/bus/instance_socket.h"

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/trace.h"
#include "shell/bus/single_instance.h"

namespace zintor::bus {
namespace {

constexpr const char* kSocketName = "/Pyrel Device.socket";
// One line each way; anything longer is no request of ours.
constexpr std::string_view kRequest = "MSG_INSTANCE\n";
constexpr std::string_view kAnswer = "OK\n";
constexpr size_t kMaxLine = 64;

// The address of `path`; false when it does not fit a socket address.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  return true;
}

// Waits until `fd` is ready for `events` or `deadline` passes.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd polled{.fd = fd, .events = events, .revents = 0};
    const int ready = ::poll(&polled, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

}  // namespace

// One second start talking to us: its line so far.
struct InstanceSocket::Connection {
  int fd = -1;
  std::unique_ptr<QSocketNotifier> readable;
  std::string line;
};

QString InstanceSocketPath(const QString& folder) {
  return (folder.isEmpty() ? RuntimeFolder() : folder) + QString::fromLatin1(kSocketName);
}

InstanceSocket::InstanceSocket() = default;

InstanceSocket::~InstanceSocket() {
  for (const auto& connection : connections_) {
    connection->readable.reset();
    ::close(connection->fd);
  }
  if (listening_ >= 0) {
    listener_.reset();
    ::close(listening_);
    // Only the lock's holder listens: the socket is ours to remove.
    ::unlink(path_.constData());
  }
}

bool InstanceSocket::Listen(const QString& path, std::function<void()> asked) {
  asked_ = std::move(asked);
  const QByteArray encoded = QFile::encodeName(path);
  sockaddr_un address;
  if (!AddressOf(encoded, address)) {
    trace::Printf("instance socket: cannot listen on %s: the path is too long for a socket", qPrintable(path));
    return false;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    trace::Printf("instance socket: no socket: %s", std::strerror(errno));
    return false;
  }
  // A socket left by an instance that ended without removing it.
  ::unlink(encoded.constData());
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::chmod(encoded.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
    trace::Printf("instance socket: cannot listen on %s: %s", qPrintable(path), std::strerror(errno));
    ::close(fd);
    return false;
  }
  listening_ = fd;
  path_ = encoded;
  listener_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(listener_.get(), &QSocketNotifier::activated, this, [this] { Accept(); });
  trace::Printf("instance socket: listening on %s", qPrintable(path));
  return true;
}

void InstanceSocket::Accept() {
  for (;;) {
    const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;  // none waiting (or the asker gave up)
    auto connection = std::make_unique<Connection>();
    connection->fd = fd;
    connection->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    Connection* raw = connection.get();
    connect(raw->readable.get(), &QSocketNotifier::activated, this, [this, raw] { Read(raw); });
    connections_.push_back(std::move(connection));
  }
}

void InstanceSocket::Read(Connection* connection) {
  char chunk[kMaxLine + 1];
  const ssize_t got = ::read(connection->fd, chunk, sizeof(chunk));
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (got <= 0) {
    Close(connection);
    return;
  }
  connection->line.append(chunk, size_t(got));
  const size_t end = connection->line.find('\n');
  if (end == std::string::npos) {
    if (connection->line.size() > kMaxLine) Close(connection);
    return;
  }
  const bool request = connection->line.compare(0, end + 1, kRequest) == 0 && end + 1 == kRequest.size();
  if (request) {
    trace::Line("instance socket: MSG_INSTANCE from a second start");
    // A few bytes into an empty socket buffer: never short.
    (void)::send(connection->fd, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
  }
  Close(connection);
  if (request && asked_) asked_();
}

void InstanceSocket::Close(Connection* connection) {
  // Closed from the notifier's own signal: it goes once that has returned.
  connection->readable->setEnabled(false);
  connection->readable.release()->deleteLater();
  ::close(connection->fd);
  std::erase_if(connections_, [connection](const auto& held) { return held.get() == connection; });
}

bool InstanceSocket::Ask(const QString& path, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  sockaddr_un address;
  if (!AddressOf(QFile::encodeName(path), address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  bool answered = false;
  // A full backlog refuses at once (EAGAIN); nothing else waits here.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
      ::send(fd, kRequest.data(), kRequest.size(), MSG_NOSIGNAL) == ssize_t(kRequest.size())) {
    std::string line;
    while (line.find('\n') == std::string::npos && line.size() <= kMaxLine && WaitFor(fd, POLLIN, deadline)) {
      char chunk[kMaxLine + 1];
      const ssize_t got = ::read(fd, chunk, sizeof(chunk));
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (got <= 0) break;
      line.append(chunk, size_t(got));
    }
    answered = line == kAnswer;
  }
  ::close(fd);
  return answered;
}

}  // namespace zintor::bus
