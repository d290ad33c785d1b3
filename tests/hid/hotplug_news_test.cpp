// News of interfaces coming and going: the device-node folder watched with
// inotify where no udev daemon runs, and several backends' news combined.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "hid/hid_backend.h"
#include "hid/hidraw_hotplug.h"
#include "sim/sim_backend.h"
#include "sim/sim_mouse.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace zintor::hid {
namespace {

bool Readable(const HotplugSource& source, int timeoutMs) {
  pollfd fd{source.Fd(), POLLIN, 0};
  return ::poll(&fd, 1, timeoutMs) == 1;
}

TEST(HidrawNodeNews, WithoutTheUdevDaemonTheNodeFolderIsWatched) {
  testing::TempFolder dev;
  const auto source = WatchHidrawNodes({dev.Path(), dev / "no-udev-control"});
  ASSERT_TRUE(source);
  EXPECT_EQ(source->Describe(), "inotify on " + dev.Path());
  EXPECT_FALSE(Readable(*source, 0));

  struct Case {
    const char* what;
    std::function<void()> act;
    bool aboutHidraw;
  };
  const Case cases[] = {
      {"a node made", [&] { std::ofstream(dev / "hidraw7"); }, true},
      {"its permissions set", [&] { fs::permissions(dev / "hidraw7", fs::perms::owner_all | fs::perms::group_read); }, true},
      {"another device's node", [&] { std::ofstream(dev / "ttyS0"); }, false},
      {"a node renamed into place", [&] { fs::rename(dev / "ttyS0", dev / "hidraw8"); }, true},
      {"a node removed", [&] { fs::remove(dev / "hidraw7"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    ASSERT_TRUE(Readable(*source, 5000));
    EXPECT_EQ(source->TakeChanges(), c.aboutHidraw);
    EXPECT_FALSE(Readable(*source, 0)) << "the news was not all taken";
  }
}

TEST(HidrawNodeNews, AFolderThatCannotBeWatchedGivesNoNews) {
  testing::TempFolder dev;
  EXPECT_FALSE(WatchHidrawNodes({dev / "missing", dev / "no-udev-control"}));
}

TEST(CombinedNews, EachBackendsNewsWakesTheOneDescriptor) {
  auto first = std::make_shared<sim::SimBackend>();
  auto second = std::make_shared<sim::SimBackend>();
  CompositeBackend both;
  both.Add(first);
  both.Add(second);
  const auto source = both.WatchChanges();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->Describe(), "simulator and simulator");
  EXPECT_FALSE(Readable(*source, 0));

  auto mouse = std::make_shared<sim::SimMouse>("mouse", sim::MouseModel::Cable, 0x0103);
  second->Add(mouse);
  ASSERT_TRUE(Readable(*source, 5000));
  EXPECT_TRUE(source->TakeChanges());
  EXPECT_FALSE(Readable(*source, 0));

  mouse->Unplug();
  mouse->Unplug();  // no change, no news
  ASSERT_TRUE(Readable(*source, 5000));
  EXPECT_TRUE(source->TakeChanges());
  EXPECT_FALSE(Readable(*source, 0));
}

// A backend that cannot tell of changes makes the whole set looked at once a period.
class SilentBackend final : public HidBackend {
 public:
  std::optional<std::vector<std::string>> EnumeratePaths() override { return std::vector<std::string>{}; }
  std::unique_ptr<HidDevice> Open(const std::string&, const HidOpenMode&) override { return nullptr; }
  bool Exists(const std::string&) override { return false; }
  bool Handles(const std::string&) const override { return false; }
};

TEST(CombinedNews, OneSilentBackendMeansNoNews) {
  CompositeBackend both;
  both.Add(std::make_shared<sim::SimBackend>());
  both.Add(std::make_shared<SilentBackend>());
  EXPECT_FALSE(both.WatchChanges());
}

}  // namespace
}  // namespace zintor::hid
