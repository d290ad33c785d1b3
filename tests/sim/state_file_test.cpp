// state=FILE: the simulated mouse keeps its memory between runs.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "sim/sim_mouse.h"
#include "tests/protocol/mouse_rig.h"

namespace zintor::testing {
namespace {

namespace fs = std::filesystem;

class StateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zintor-sim-state-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::shared_ptr<sim::SimMouse> Create(const std::string& model, std::string* error) {
    const auto request = sim::ParseSimRequest(model + ":state=" + Path().string(), error);
    return std::dynamic_pointer_cast<sim::SimMouse>(sim::CreateSimDevice(*request, "stored", error));
  }
  fs::path Path() const { return folder_ / "mouse.json"; }

  fs::path folder_;
};

TEST_F(StateFileTest, MemoryOutlivesTheDevice) {
  const std::vector<uint8_t> written = {0xDE, 0xAD, 0xBE, 0xEF};
  std::string error;
  {
    auto mouse = Create("mouse", &error);
    ASSERT_TRUE(mouse) << error;
    EXPECT_FALSE(fs::exists(Path()));  // nothing yet: factory memory
    MouseRig rig(sim::MouseModel::Cable);
    rig.backend->Add(mouse);
    rig.mouse = mouse;
    ASSERT_TRUE(rig.Open());
    ASSERT_EQ(rig.transport.CmdWriteMemory(0x60, written), 1);
    ASSERT_EQ(rig.transport.CmdWriteMacroData(written), 1);
  }
  ASSERT_TRUE(fs::exists(Path()));
  // Only the file itself is left: the temporary one was renamed over it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);

  auto again = Create("mouse-receiver", &error);  // the same mouse, now through its receiver
  ASSERT_TRUE(again) << error;
  const auto memory = again->MemorySnapshot();
  EXPECT_TRUE(std::equal(written.begin(), written.end(), memory.settings.begin() + 0x60));
  EXPECT_TRUE(std::equal(written.begin(), written.end(), memory.macro.begin()));
  EXPECT_EQ(memory.settings[96 + 12], 1);  // the rest stays as it was
}

TEST_F(StateFileTest, AFileThatIsNoMemoryFileIsRefusedAndKept) {
  {
    std::ofstream out(Path());
    out << "{\"something\": \"else\"}";
  }
  std::string error;
  EXPECT_FALSE(Create("mouse", &error));
  EXPECT_NE(error.find("not a simulated mouse memory file"), std::string::npos) << error;
  std::ifstream in(Path());
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "{\"something\": \"else\"}");
}

TEST_F(StateFileTest, AreasOfTheWrongTypeStayAsTheyWere) {
  {
    std::ofstream out(Path());
    out << "{\"format\": \"zintor simulated mouse memory\", \"settings\": 5, \"macro\": \"0102\"}";
  }
  std::string error;
  auto mouse = Create("mouse", &error);
  ASSERT_TRUE(mouse) << error;
  const auto memory = mouse->MemorySnapshot();
  EXPECT_EQ(memory.macro[0], 1);
  EXPECT_EQ(memory.macro[1], 2);
  EXPECT_EQ(memory.settings[12], 1);  // factory record
}

// Whatever the file holds or is, the device is refused with a reason; no
// reader blocks, throws or holds the file in memory whole.
TEST_F(StateFileTest, FilesThatAreNoMemoryAreRefusedWithAReason) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"nested 1000 deep",
       [](const fs::path& path) { std::ofstream(path) << std::string(1000, '[') << std::string(1000, ']'); },
       "not a simulated mouse memory file"},
      {"far too large",
       [](const fs::path& path) {
         std::ofstream(path) << "{\"format\": \"zintor simulated mouse memory\", \"macro\": \""
                             << std::string(8 * 1024 * 1024, '0') << "\"}";
       },
       "a simulated device memory file is at most"},
      {"a FIFO", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "not a regular file"},
      {"area not hex",
       [](const fs::path& path) {
         std::ofstream(path) << "{\"format\": \"zintor simulated mouse memory\", \"keys\": \"zz\"}";
       },
       "area \"keys\" is not hex text"},
  };
  for (const Case& c : cases) {
    fs::remove_all(Path());
    c.make(Path());
    std::string error;
    EXPECT_FALSE(Create("mouse", &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(StateFileTest, ALinkedStateFileIsKeptALink) {
  const fs::path target = folder_ / "real.json";
  fs::create_symlink(target, Path());
  std::string error;
  {
    auto mouse = Create("mouse", &error);
    ASSERT_TRUE(mouse) << error;
    MouseRig rig(sim::MouseModel::Cable);
    rig.backend->Add(mouse);
    rig.mouse = mouse;
    ASSERT_TRUE(rig.Open());
    const std::vector<uint8_t> macro = {0x42};
    ASSERT_EQ(rig.transport.CmdWriteMacroData(macro), 1);
  }
  EXPECT_TRUE(fs::is_symlink(Path()));
  ASSERT_TRUE(fs::is_regular_file(target));
  auto again = Create("mouse", &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->MemorySnapshot().macro[0], 0x42);
}

}  // namespace
}  // namespace zintor::testing
