#pragma once
// Which part of the program owns an event of the main window: the routing
// tables, one row per (event, control), in one place. The main window looks
// an event up here and hands it to the owner; an event no row names goes
// from its control up through its containers as before.
//
// Names are compared without regard to case unless a row says otherwise.
// Indexed rows match a name that splits into their prefix and a number
// ("DPI_slider_2"); for "click" they are tried before the whole names.
// Qt-free, so that the tables can be read and tested anywhere.

#include <optional>
#include <span>
#include <string_view>

namespace zintor::app {

enum class Owner {
  // The main window's own actions.
  HideToTray,        // "closebtn"
  HideWindow,        // "nodevice_ok_btn"
  LightingControl,   // "control_light_status"
  Minimise,
  Maximise,
  Restore,
  SkinWindow,
  SettingsWindow,    // at the caption button
  AudioStyleWindow,  // "music_setting_btn"
  SystemSettings,    // "windowdeviceset_" n: the desktop's keyboard (0) or mouse (1) settings
  // The device list.
  DeviceSelect,
  SelectPrevious,
  SelectNext,
  PageTab,
  // The current device: its page and its panels.
  Device,       // settings of the device object's own page
  KeyClick,     // "key_" n on the device picture
  StageColour,  // the palette for a DPI stage's colour
  Profiles,
  KeyPanel,
  Macros,
  Recoil,
  Lighting,
  // Recognised, and nothing is done.
  NoAction,
};

enum class Match { Whole, WholeWithCase, Indexed };

struct Route {
  std::string_view event;
  std::string_view control;  // the whole name, or the prefix with its underscore
  Match match;
  Owner owner;
};

struct RouteFound {
  Owner owner;
  int index = 0;  // the number of an indexed name
};

// The owner of `event` raised by the control `name`; nothing when no row names it.
std::optional<RouteFound> FindRoute(std::string_view event, std::string_view name);

// Every row, for the tests and the trace.
std::span<const Route> AllRoutes();

// The page tabs: page number and option name. The caption shows exactly one
// of the caption tabs selected, the one of the page shown.
struct PageTab {
  int page;
  std::string_view name;
  bool caption;
};
std::span<const PageTab> PageTabs();
// The page of a tab option's name.
std::optional<int> PageOfTab(std::string_view name);

// The items of the tray menu and of the macro editor's step menu.
enum class MenuOwner { Exit, About, Settings, Macros };
std::optional<MenuOwner> FindMenuRoute(std::string_view item);

const char* OwnerName(Owner owner);

}  // namespace zintor::app
