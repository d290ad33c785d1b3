#include "shell/app/tray_menu_placement.h"

namespace zintor::app {
namespace {

// ui::MenuAlign, kept here as numbers so that this file needs no Qt.
constexpr int kLeft = 2, kTop = 4, kRight = 8, kBottom = 16;

}  // namespace

std::optional<ScreenRect> PanelOf(const ScreenRect& screen, const ScreenRect& available) {
  std::optional<ScreenRect> panel;
  int edges = 0;
  if (available.top > screen.top) {
    panel = ScreenRect{0, 0, screen.width, available.top - screen.top};
    ++edges;
  }
  if (available.left > screen.left) {
    panel = ScreenRect{0, 0, available.left - screen.left, screen.height};
    ++edges;
  }
  if (available.Bottom() < screen.Bottom()) {
    panel = ScreenRect{0, available.Bottom() - screen.top, screen.width, screen.Bottom() - available.Bottom()};
    ++edges;
  }
  if (available.Right() < screen.Right()) {
    panel = ScreenRect{available.Right() - screen.left, 0, screen.Right() - available.Right(), screen.height};
    ++edges;
  }
  if (edges != 1) return std::nullopt;
  return panel;
}

TrayMenuPlace PlaceTrayMenu(int x, int y, const std::optional<ScreenRect>& panel) {
  TrayMenuPlace place{x, y, kLeft | kTop};
  if (!panel) return place;
  const ScreenRect& p = *panel;
  if (p.left == 0 && p.top == 0 && p.width > p.height) {  // along the top
    place.y = p.height + 1;
    place.alignment = kTop | kRight;
  } else if (p.left == 0 && p.top == 0 && p.height > p.width) {  // along the left
    place.x = p.width + 1;
    place.alignment = kLeft | kBottom;
  } else if (p.left == 0 && p.top > 0) {  // along the bottom
    place.y = p.top - 20;
    place.alignment = kRight | kBottom;
  } else if (p.left > 0 && p.top == 0) {  // along the right
    place.x = p.left - 1;
    place.alignment = kRight | kBottom;
  }
  return place;
}

}  // namespace zintor::app
