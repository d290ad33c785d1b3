// state=FILE: the simulated mouse keeps its memory between runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace zintor::testing
