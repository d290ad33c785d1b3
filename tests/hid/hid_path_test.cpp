#include "hid/hid_path.h"

#include <gtest/gtest.h>

namespace zintor::hid {
namespace {

TEST(HidPath, ParseIdFromPath) {
  struct Case {
    const char* path;
    const char* tag;
    uint16_t expected;
  } const cases[] = {
      {"/dev/hidraw3#vid_1209&pid_0001&mi_01&col02", "vid_", 0x1209},
      {"/dev/hidraw3#vid_1209&pid_0001&mi_01&col02", "pid_", 0x0001},
      {"/dev/hidraw3#vid_1209&pid_0001&mi_01&col02", "&mi_", 0x01},
      {"/dev/hidraw3#vid_1209&pid_0001&mi_01&col02", "&col", 0x02},
      {"\\\\?\\HID#VID_1209&PID_00AB&MI_01&COL03#7&1", "vid_", 0x1209},  // upper case alike
      {"\\\\?\\HID#VID_1209&PID_00AB&MI_01&COL03#7&1", "pid_", 0x00AB},
      {"x&col3x", "&col", 3},                                               // stops at the first non-hex character
      {"vid_12345", "vid_", 0x2345},                                        // kept to 16 bits
      {"/dev/hidraw3#vid_1209&pid_0001", "&mi_", 0},                        // absent tag
      {"/dev/hidraw3#vid_1209&pid_0001", "&col", 0},
      {"vid_", "vid_", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseIdFromPath(c.path, c.tag), c.expected) << c.path << " " << c.tag;
  }
}

TEST(HidPath, FormattedPathsCarryTheirTags) {
  const std::string path = FormatInterfacePath("/dev/hidraw7", {0x1209, 0x0003, 0, 5});
  EXPECT_EQ(path, "/dev/hidraw7#vid_1209&pid_0003&mi_00&col05");
  EXPECT_EQ(PathNode(path), "/dev/hidraw7");
  EXPECT_EQ(ParseIdFromPath(path, "&col"), 5);
}

}  // namespace
}  // namespace zintor::hid
