// Where the tray menu opens for each place of the desktop's panel.
#include <gtest/gtest.h>

#include "shell/app/tray_menu_placement.h"

namespace zintor::app {
namespace {

TEST(TrayMenuPlacement, TheMenuOpensClearOfThePanel) {
  const ScreenRect screen{0, 0, 1920, 1080};
  const struct {
    const char* where;
    ScreenRect available;
    int x, y, alignment;
  } cases[] = {
      // Pointer at (1800, 1060) on a panel 40 high along the bottom: 20 above its top edge.
      {"bottom", {0, 0, 1920, 1040}, 1800, 1020, 8 + 16},
      {"top", {0, 30, 1920, 1050}, 1800, 31, 4 + 8},
      {"left", {48, 0, 1872, 1080}, 49, 1060, 2 + 16},
      {"right", {0, 0, 1872, 1080}, 1871, 1060, 8 + 16},
      {"no panel", {0, 0, 1920, 1080}, 1800, 1060, 2 + 4},
      {"two panels", {0, 30, 1920, 1010}, 1800, 1060, 2 + 4},
  };
  for (const auto& c : cases) {
    const TrayMenuPlace place = PlaceTrayMenu(1800, 1060, PanelOf(screen, c.available));
    EXPECT_EQ(place.x, c.x) << c.where;
    EXPECT_EQ(place.y, c.y) << c.where;
    EXPECT_EQ(place.alignment, c.alignment) << c.where;
  }
}

TEST(TrayMenuPlacement, ASecondScreenIsMeasuredFromItsOwnCorner) {
  const auto panel = PanelOf({1920, 0, 1280, 1024}, {1920, 0, 1280, 990});
  ASSERT_TRUE(panel.has_value());
  EXPECT_EQ(panel->left, 0);
  EXPECT_EQ(panel->top, 990);
  EXPECT_EQ(panel->height, 34);
  EXPECT_EQ(PlaceTrayMenu(100, 1000, panel).y, 970);
}

}  // namespace
}  // namespace zintor::app
