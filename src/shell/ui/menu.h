#pragma once
// Menus from layouts such as "menu.xml":
//   <Menu>
//     <MenuItem name="about_menu" text="about_text" resourcetext="true"/>
//     <Separator/>
//     <Menu name="more" text="More"> … </Menu>
//   </Menu>
// Items take name, text, resourcetext, enabled, visible, checkable, checked.
// The root <Menu> may give the colours and font of the skin: bkcolor,
// textcolor, hotbkcolor, hottextcolor, disabledtextcolor, bordercolor, font
// (a font id); the menu is drawn at the interface scale.
// Choosing an item hands its name to the caller.

#include <QMenu>
#include <QPoint>
#include <QRgb>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>

#include "shell/ui/diagnostic.h"

namespace zintor::ui {

class UiContext;

// How a menu looks; the defaults are those of the program's dark windows.
struct MenuStyle {
  QRgb background = 0xFF1E2127;
  QRgb text = 0xFFE6E9EF;
  QRgb hotBackground = 0xFF0099FF;
  QRgb hotText = 0xFFFFFFFF;
  QRgb disabledText = 0xFF5C6370;
  QRgb border = 0xFF2C313A;
  int font = -1;  // the default font
};

// Gives `menu` and its submenus `style`, with fonts and spacing at the
// context's scale.
void StyleMenu(QMenu& menu, const MenuStyle& style, const UiContext& context);

// Alignment flags: which edge of the menu lies on the point (sums of these).
enum MenuAlign : int { kMenuAlignLeft = 2, kMenuAlignTop = 4, kMenuAlignRight = 8, kMenuAlignBottom = 16 };

// Top-left corner of a menu of `size` placed at `point` with `alignment`:
// left puts the menu's left edge on the point, right its right edge, top its
// top edge, bottom its bottom edge; without a horizontal (vertical) flag the
// menu starts at the point in that direction.
QPoint MenuOrigin(const QPoint& point, const QSize& size, int alignment);

// Builds the menu of a layout (a "res.xml" identifier or a skin file);
// nullptr when the file cannot be read or is no <Menu>.
std::unique_ptr<QMenu> BuildMenu(UiContext& context, const QString& layout, Diagnostics& diagnostics);

// Opens the menu at `point` without waiting; `chosen` receives the name of the
// item picked. The menu deletes itself when it closes; the returned pointer
// lets the caller close it early.
QPointer<QMenu> PopupMenu(UiContext& context, const QString& layout, const QPoint& point, int alignment,
                          std::function<void(const QString& name)> chosen, Diagnostics* diagnostics = nullptr);

}  // namespace zintor::ui
