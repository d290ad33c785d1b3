#pragma once
// Where the tray menu opens: at the pointer, but clear of the desktop's
// panel. The panel is where the screen's full area and its available area
// differ; with none known the menu opens down and to the right of the
// pointer. Qt-free: rectangles are plain numbers.

#include <optional>

namespace zintor::app {

struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }   // one past the last column
  int Bottom() const { return top + height; }  // one past the last row
};

struct TrayMenuPlace {
  int x = 0, y = 0;
  int alignment = 0;  // sums of ui::MenuAlign
};

// The panel's rectangle relative to the screen's top-left corner: the strip
// along the one edge where `available` leaves part of `screen` out. Nothing
// when it leaves nothing out, or more than one edge.
std::optional<ScreenRect> PanelOf(const ScreenRect& screen, const ScreenRect& available);

// The menu's point and alignment for a pointer at (x, y) relative to the
// screen's top-left corner.
TrayMenuPlace PlaceTrayMenu(int x, int y, const std::optional<ScreenRect>& panel);

}  // namespace zintor::app
