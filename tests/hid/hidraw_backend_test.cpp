// The hidraw backend against a fake sysfs tree, with a socket pair standing
// in for each device node so that the real poll, time-out and wake-up paths run.

#include "hid/hidraw_backend.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <cstring>
#include <thread>

#include "hid/discovery.h"
#include "hid/hid_channel.h"
#include "sim/descriptors.h"

namespace fs = std::filesystem;

namespace zintor::hid {
namespace {

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class FakeHidraw : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zintor-hidraw-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    HidrawEnvironment env;
    env.sysfsRoot = (root_ / "sys").string();
    env.devRoot = "/dev";
    env.openNode = [this](const std::string& node, int) {
      int pair[2];
      if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return -1;
      peers_[node] = pair[1];
      return pair[0];
    };
    backend_ = std::make_unique<HidrawBackend>(env);
  }

  void TearDown() override {
    for (const auto& [node, fd] : peers_) ::close(fd);
    fs::remove_all(root_);
  }

  // A USB device with one HID interface behind /dev/<name>; `instance`
  // stands for the number the kernel gives each plug of a HID device.
  // Returns the HID device's folder.
  fs::path AddNode(const std::string& name, const std::string& hidId, int interfaceNumber,
                   const std::vector<uint8_t>& descriptor, int instance = 1) {
    const fs::path usbDevice = root_ / "sys/devices/usb1" / ("1-" + name);
    const fs::path usbInterface = usbDevice / ("1-" + name + ":1." + std::to_string(interfaceNumber));
    const fs::path hidDevice = usbInterface / ("0003:" + name + "." + std::to_string(instance));
    WriteFile(usbDevice / "bcdDevice", "0103\n");
    WriteFile(usbInterface / "bInterfaceNumber", "0" + std::to_string(interfaceNumber) + "\n");
    WriteFile(hidDevice / "uevent", "DRIVER=hid-generic\nHID_ID=" + hidId + "\nHID_NAME=Test\n");
    WriteFile(hidDevice / "report_descriptor", std::string(descriptor.begin(), descriptor.end()));
    const fs::path classEntry = root_ / "sys/class/hidraw" / name;
    fs::create_directories(classEntry);
    fs::create_directory_symlink(hidDevice, classEntry / "device");
    return hidDevice;
  }
  void RemoveNode(const std::string& name) {
    fs::remove_all(root_ / "sys/class/hidraw" / name);
    fs::remove_all(root_ / "sys/devices/usb1" / ("1-" + name));
  }

  int Peer(const std::string& node) { return peers_.at(node); }

  fs::path root_;
  std::unique_ptr<HidrawBackend> backend_;
  std::map<std::string, int> peers_;
};

constexpr const char* kMouseId = "0003:00001209:00000001";

TEST_F(FakeHidraw, ListsOnePathPerTopLevelCollectionInNodeOrder) {
  AddNode("hidraw10", kMouseId, 1, sim::CommandInterfaceDescriptor());
  AddNode("hidraw2", kMouseId, 0, sim::InputInterfaceDescriptor());
  AddNode("hidraw5", "0003:0000046D:0000C077", 0, {0x05, 0x01, 0xA1, 0x01});  // refused: never closed

  const auto paths = backend_->EnumeratePaths();
  ASSERT_TRUE(paths);
  EXPECT_EQ(*paths, (std::vector<std::string>{
                        "/dev/hidraw2#vid_1209&pid_0001&mi_00&col01",
                        "/dev/hidraw2#vid_1209&pid_0001&mi_00&col02",
                        "/dev/hidraw2#vid_1209&pid_0001&mi_00&col03",
                        "/dev/hidraw10#vid_1209&pid_0001&mi_01&col01",
                        "/dev/hidraw10#vid_1209&pid_0001&mi_01&col02",
                    }));
}

TEST_F(FakeHidraw, OpenReadsAttributesAndTheCollectionsCapabilities) {
  AddNode("hidraw1", kMouseId, 1, sim::CommandInterfaceDescriptor());
  CHidChannel channel(*backend_);
  ASSERT_TRUE(channel.Open("/dev/hidraw1#vid_1209&pid_0001&mi_01&col02", hid::kOpenReadWrite));
  EXPECT_EQ(channel.Attributes().vendorId, 0x1209);
  EXPECT_EQ(channel.Attributes().productId, 0x0001);
  EXPECT_EQ(channel.Attributes().versionNumber, 0x0103);
  EXPECT_EQ(channel.Capabilities().usagePage, 0xFF1C);
  EXPECT_EQ(channel.Capabilities().usage, 0x92);
  EXPECT_EQ(channel.Capabilities().inputReportLength, 64);
  EXPECT_EQ(channel.Capabilities().outputReportLength, 64);

  // A path whose identifiers no longer match the node (reused number) or
  // whose collection does not exist is refused.
  EXPECT_FALSE(channel.Open("/dev/hidraw1#vid_1209&pid_0002&mi_01&col02", hid::kOpenReadWrite));
  EXPECT_FALSE(channel.Open("/dev/hidraw1#vid_1209&pid_0001&mi_01&col03", hid::kOpenReadWrite));
  EXPECT_FALSE(channel.IsOpen());
}

TEST_F(FakeHidraw, ReadKeepsOnlyTheReportsOfItsCollection) {
  AddNode("hidraw1", kMouseId, 1, sim::CommandInterfaceDescriptor());
  CHidChannel channel(*backend_);
  ASSERT_TRUE(channel.Open("/dev/hidraw1#vid_1209&pid_0001&mi_01&col02", hid::kOpenReadWrite));
  const int peer = Peer("/dev/hidraw1");
  const uint8_t systemReport[] = {sim::kSystemReportId, 0x01};
  uint8_t commandReport[64] = {sim::kCommandReportId, 0xAB, 0xCD};
  ASSERT_EQ(::write(peer, systemReport, sizeof systemReport), 2);
  ASSERT_EQ(::write(peer, commandReport, sizeof commandReport), 64);

  uint8_t buffer[64] = {};
  size_t read = 0;
  ASSERT_TRUE(channel.ReadReport(buffer, &read, 1000));
  EXPECT_EQ(read, 64u);
  EXPECT_EQ(buffer[0], sim::kCommandReportId);
  EXPECT_EQ(buffer[1], 0xAB);
}

TEST_F(FakeHidraw, WriteSendsTheWholeReport) {
  AddNode("hidraw1", kMouseId, 1, sim::CommandInterfaceDescriptor());
  CHidChannel channel(*backend_);
  ASSERT_TRUE(channel.Open("/dev/hidraw1#vid_1209&pid_0001&mi_01&col02", hid::kOpenReadWrite));
  uint8_t report[64];
  for (int i = 0; i < 64; ++i) report[i] = static_cast<uint8_t>(i + 4);
  size_t written = 0;
  ASSERT_TRUE(channel.WriteReport(report, &written, 1000));
  EXPECT_EQ(written, 64u);
  uint8_t received[128];
  ASSERT_EQ(::read(Peer("/dev/hidraw1"), received, sizeof received), 64);
  EXPECT_EQ(0, std::memcmp(received, report, 64));
}

TEST_F(FakeHidraw, AReadThatTimesOutLeavesTheChannelUsable) {
  AddNode("hidraw1", kMouseId, 1, sim::CommandInterfaceDescriptor());
  CHidChannel channel(*backend_);
  ASSERT_TRUE(channel.Open("/dev/hidraw1#vid_1209&pid_0001&mi_01&col02", hid::kOpenReadWrite));
  uint8_t buffer[64];
  size_t read = 99;
  EXPECT_FALSE(channel.ReadReport(buffer, &read, 30));
  EXPECT_EQ(read, 0u);
  EXPECT_FALSE(channel.IsReading());

  const uint8_t report[64] = {sim::kCommandReportId, 0x01};
  ASSERT_EQ(::write(Peer("/dev/hidraw1"), report, sizeof report), 64);
  EXPECT_TRUE(channel.ReadReport(buffer, &read, 1000));
  EXPECT_EQ(read, 64u);
}

TEST_F(FakeHidraw, CloseFromAnotherThreadWakesAReadWithoutTimeLimit) {
  AddNode("hidraw1", kMouseId, 1, sim::CommandInterfaceDescriptor());
  CHidChannel channel(*backend_);
  ASSERT_TRUE(channel.Open("/dev/hidraw1#vid_1209&pid_0001&mi_01&col02", hid::kOpenReadWrite));
  std::atomic<bool> result{true};
  std::thread reader([&] {
    uint8_t buffer[64];
    result = channel.ReadReport(buffer, nullptr, kInfinite);
  });
  while (!channel.IsReading()) std::this_thread::yield();
  channel.Close();
  reader.join();  // hangs here if the wake-up is lost
  EXPECT_FALSE(result);
  EXPECT_FALSE(channel.IsOpen());
}

TEST_F(FakeHidraw, ADeviceWithoutReportIdsStillGetsTheIdentifierByte) {
  // A plain boot mouse: 3 buttons, X, Y, no report IDs.
  const std::vector<uint8_t> descriptor = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x05, 0x09, 0x19, 0x01, 0x29,
                                           0x03, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x03, 0x81, 0x02,
                                           0x75, 0x05, 0x95, 0x01, 0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09,
                                           0x31, 0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0};
  AddNode("hidraw4", "0003:00001209:00000009", 0, descriptor);
  CHidChannel channel(*backend_);
  ASSERT_TRUE(channel.Open("/dev/hidraw4#vid_1209&pid_0009&mi_00&col01", hid::kOpenReadOnly));
  EXPECT_EQ(channel.Capabilities().inputReportLength, 4);
  const uint8_t raw[] = {0x01, 0xFB, 0x02};
  ASSERT_EQ(::write(Peer("/dev/hidraw4"), raw, sizeof raw), 3);
  uint8_t buffer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
  size_t read = 0;
  ASSERT_TRUE(channel.ReadReport(buffer, &read, 1000));
  EXPECT_EQ(read, 4u);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], 0x01);

  ASSERT_TRUE(channel.UnpackInputReport(buffer));
  const auto& items = channel.InputDataItems();
  ASSERT_EQ(items.size(), 3u);  // the buttons, X, Y
  EXPECT_EQ(items[0].usages[0], 1);
  EXPECT_EQ(items[0].usages[1], 0);
  EXPECT_EQ(items[1].usage, 0x30);
  EXPECT_EQ(static_cast<int8_t>(items[1].value), -5);
  EXPECT_EQ(items[2].value, 2u);
}

TEST_F(FakeHidraw, PresenceFollowsTheSysfsEntry) {
  AddNode("hidraw1", kMouseId, 1, sim::CommandInterfaceDescriptor());
  const std::string path = "/dev/hidraw1#vid_1209&pid_0001&mi_01&col02";
  EXPECT_TRUE(backend_->Exists(path));
  EXPECT_FALSE(backend_->Exists("/dev/hidraw1#vid_1209&pid_0002&mi_01&col02"));
  fs::remove_all(root_ / "sys/class/hidraw/hidraw1");
  EXPECT_FALSE(backend_->Exists(path));
  EXPECT_FALSE(backend_->Handles("sim:mouse#vid_1209"));
}

// Counts the opens of one file, as inotify sees them (they are queued by the
// open itself, so the count is exact once the call returns).
class OpenCounter {
 public:
  explicit OpenCounter(const fs::path& file) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(::inotify_add_watch(fd_, file.c_str(), IN_OPEN), 0) << file;
  }
  ~OpenCounter() { ::close(fd_); }
  int Opens() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_OPEN) != 0) ++opens_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return opens_;
  }

 private:
  int fd_;
  int opens_ = 0;
};

TEST_F(FakeHidraw, ANodesDescriptorIsReadOnceWhileItLives) {
  const fs::path device = AddNode("hidraw3", kMouseId, 1, sim::CommandInterfaceDescriptor());
  OpenCounter reads(device / "report_descriptor");
  const std::string path = "/dev/hidraw3#vid_1209&pid_0001&mi_01&col02";
  ASSERT_TRUE(backend_->EnumeratePaths());
  ASSERT_TRUE(backend_->EnumeratePaths());
  EXPECT_TRUE(backend_->Open(path, kOpenReadOnly));
  EXPECT_TRUE(backend_->Inspect(path));
  EXPECT_EQ(reads.Opens(), 1);

  // Gone from one listing, then back: read again.
  fs::remove_all(root_ / "sys/class/hidraw/hidraw3");
  EXPECT_EQ(backend_->EnumeratePaths()->size(), 0u);
  fs::create_directories(root_ / "sys/class/hidraw/hidraw3");
  fs::create_directory_symlink(device, root_ / "sys/class/hidraw/hidraw3/device");
  EXPECT_EQ(backend_->EnumeratePaths()->size(), 2u);
  EXPECT_EQ(reads.Opens(), 2);
}

// Between two listings the node number went to another plug of the same
// model, now with another descriptor: its collections are the new ones.
TEST_F(FakeHidraw, ANodeNumberTakenByANewPlugIsReadAfresh) {
  AddNode("hidraw3", kMouseId, 1, sim::CommandInterfaceDescriptor());
  EXPECT_EQ(backend_->EnumeratePaths()->size(), 2u);
  RemoveNode("hidraw3");
  AddNode("hidraw3", kMouseId, 0, sim::InputInterfaceDescriptor(), 2);
  EXPECT_EQ(*backend_->EnumeratePaths(), (std::vector<std::string>{
                                              "/dev/hidraw3#vid_1209&pid_0001&mi_00&col01",
                                              "/dev/hidraw3#vid_1209&pid_0001&mi_00&col02",
                                              "/dev/hidraw3#vid_1209&pid_0001&mi_00&col03",
                                          }));
}

TEST_F(FakeHidraw, DiscoveryNeverReadsNorOpensANodeOfOtherIdentifiers) {
  const fs::path other = AddNode("hidraw4", "0003:0000046D:0000C077", 1, sim::CommandInterfaceDescriptor());
  AddNode("hidraw5", kMouseId, 1, sim::CommandInterfaceDescriptor());
  OpenCounter reads(other / "report_descriptor");
  DeviceDiscovery discovery(*backend_);
  std::vector<int> bound;
  ASSERT_TRUE(discovery.DiscoverOnce([&](int slot) { bound.push_back(slot); }));
  EXPECT_EQ(bound, std::vector<int>{4});
  EXPECT_EQ(reads.Opens(), 0);
  EXPECT_FALSE(peers_.contains("/dev/hidraw4"));
  EXPECT_TRUE(peers_.contains("/dev/hidraw5"));
}

}  // namespace
}  // namespace zintor::hid
