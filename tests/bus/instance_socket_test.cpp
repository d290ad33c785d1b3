// The socket beside the lock file through which a second start reaches the
// running instance when there is no session bus.

#include "shell/bus/instance_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstring>
#include <future>
#include <thread>

#include "tests/support/temp_folder.h"

namespace zintor::bus {
namespace {

using namespace std::chrono_literals;

class InstanceSocketTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "test_bus";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
  }

  // Runs the event loop until `done` is ready (the instance answers on this thread).
  template <typename T>
  static T Serve(std::future<T>& done) {
    QElapsedTimer waited;
    waited.start();
    while (done.wait_for(0ms) != std::future_status::ready && waited.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done.get();
  }

  // Sends `line` as a client would and returns all it reads back until the
  // instance closes the connection.
  std::string Exchange(const std::string& line) const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    std::string answer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == ssize_t(line.size())) {
      ::shutdown(fd, SHUT_WR);  // all there is: a line without its end stays one
      char chunk[128];
      ssize_t got;
      while ((got = ::read(fd, chunk, sizeof(chunk))) > 0) answer.append(chunk, size_t(got));
    }
    ::close(fd);
    return answer;
  }

  testing::TempFolder folder;
  std::string path = folder / "Pyrel Device.socket";
};

TEST_F(InstanceSocketTest, ASecondStartIsAnsweredAndTheInstanceHearsIt) {
  InstanceSocket socket;
  int asked = 0;
  ASSERT_TRUE(socket.Listen(QString::fromStdString(path), [&] { ++asked; }));
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u) << "only the user may ask";

  for (int start = 1; start <= 2; ++start) {
    auto answered = std::async(std::launch::async, [&] { return InstanceSocket::Ask(QString::fromStdString(path)); });
    EXPECT_TRUE(Serve(answered));
    EXPECT_EQ(asked, start);
  }
}

TEST_F(InstanceSocketTest, AnythingButTheRequestIsClosedUnanswered) {
  InstanceSocket socket;
  int asked = 0;
  ASSERT_TRUE(socket.Listen(QString::fromStdString(path), [&] { ++asked; }));
  for (const std::string& line : {std::string("MSG_INSTANCE"), std::string("MSG_INSTANCE \n"),
                                  std::string("HELLO\n"), std::string(200, 'x')}) {
    auto answer = std::async(std::launch::async, [&] { return Exchange(line); });
    EXPECT_EQ(Serve(answer), "") << line;
  }
  EXPECT_EQ(asked, 0);
}

TEST_F(InstanceSocketTest, ASocketLeftBehindIsReplacedAndTheInstanceRemovesItsOwn) {
  {
    // An instance that ended without removing its socket.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(stale);
    EXPECT_FALSE(InstanceSocket::Ask(QString::fromStdString(path), 500ms)) << "nobody listens on it";

    InstanceSocket socket;
    ASSERT_TRUE(socket.Listen(QString::fromStdString(path), [] {}));
    auto answered = std::async(std::launch::async, [&] { return InstanceSocket::Ask(QString::fromStdString(path)); });
    EXPECT_TRUE(Serve(answered));
  }
  EXPECT_NE(::access(path.c_str(), F_OK), 0) << "removed when the instance ends";
}

TEST_F(InstanceSocketTest, APathTooLongForASocketIsRefused) {
  InstanceSocket socket;
  const std::string tooLong = folder / (std::string(120, 'd') + ".socket");
  EXPECT_FALSE(socket.Listen(QString::fromStdString(tooLong), [] {}));
  EXPECT_FALSE(InstanceSocket::Ask(QString::fromStdString(tooLong), 100ms));
}

}  // namespace
}  // namespace zintor::bus
