#include "shell/app/event_routes.h"

#include <algorithm>
#include <array>

#include "shell/ui/indexed_name.h"

namespace zintor::app {
namespace {

using M = Match;
using O = Owner;

// An event of these types from any control: recognised, nothing done.
constexpr std::array<std::string_view, 6> kIgnoredEvents = {"dbclick", "msenter", "msleave", "itemclick",
                                                            "click_wpremove", "click_wpedit"};

constexpr Route kRoutes[] = {
    // ---- "click": indexed names first ---------------------------------------------------
    {"click", "key_", M::Indexed, O::KeyClick},
    {"click", "color_option_", M::Indexed, O::Lighting},
    {"click", "audiocolor_option_", M::Indexed, O::Lighting},
    {"click", "windowdeviceset_", M::Indexed, O::SystemSettings},
    {"click", "DPI_color_option_", M::Indexed, O::StageColour},
    {"click", "DPI_select_check_", M::Indexed, O::StageColour},
    {"click", "DPI_edit_", M::Indexed, O::Device},
    // ---- "click": whole names -------------------------------------------------------------
    {"click", "closebtn", M::Whole, O::HideToTray},
    {"click", "nodevice_ok_btn", M::Whole, O::HideWindow},
    {"click", "control_light_status", M::Whole, O::LightingControl},
    {"click", "minbtn", M::Whole, O::Minimise},
    {"click", "maxbtn", M::Whole, O::Maximise},
    {"click", "restorebtn", M::Whole, O::Restore},
    {"click", "skinbtn", M::Whole, O::SkinWindow},
    {"click", "setbtn", M::Whole, O::SettingsWindow},
    {"click", "device_select_prev", M::Whole, O::SelectPrevious},
    {"click", "device_select_next", M::Whole, O::SelectNext},
    {"click", "default_btn", M::Whole, O::Profiles},
    {"click", "device_add_btn", M::Whole, O::Profiles},
    {"click", "device_sub_btn", M::Whole, O::Profiles},
    {"click", "device_copy_btn", M::Whole, O::Profiles},
    {"click", "device_export_btn", M::Whole, O::Profiles},
    {"click", "device_import_btn", M::Whole, O::Profiles},
    {"click", "device_profile_edit_save_btn", M::Whole, O::Profiles},
    {"click", "device_reset_btn", M::Whole, O::Profiles},
    {"click", "profile_fun_spread_btn", M::Whole, O::Profiles},
    {"click", "reset_repeat_btn", M::Whole, O::Device},
    {"click", "key_butt_keysave", M::Whole, O::KeyPanel},
    {"click", "key_butt_keydefalut", M::Whole, O::KeyPanel},
    {"click", "key_butt_keycancel", M::Whole, O::KeyPanel},
    {"click", "key_butt_prosave", M::Whole, O::KeyPanel},
    {"click", "macro_btn_starredio", M::Whole, O::Macros},
    {"click", "macro_btn_stopredio", M::Whole, O::Macros},
    {"click", "macro_btn_name_add", M::Whole, O::Macros},
    {"click", "macro_btn_name_sub", M::Whole, O::Macros},
    {"click", "macro_btn_name_edit", M::Whole, O::Macros},
    {"click", "macro_btn_save", M::Whole, O::Macros},
    {"click", "macro_btn_cancel", M::Whole, O::Macros},
    {"click", "macro_btn_export", M::Whole, O::Macros},
    {"click", "macro_btn_import", M::Whole, O::Macros},
    {"click", "macro_btn_up", M::Whole, O::Macros},
    {"click", "macro_btn_down", M::Whole, O::Macros},
    {"click", "macro_btn_uptop", M::Whole, O::Macros},
    {"click", "macro_btn_downbottom", M::Whole, O::Macros},
    {"click", "macro_btn_delete", M::Whole, O::Macros},
    {"click", "macro_btn_deleteall", M::Whole, O::Macros},
    {"click", "macro_inset_moveleftkey_btn", M::WholeWithCase, O::Macros},
    {"click", "macro_inset_moverightkey_btn", M::WholeWithCase, O::Macros},
    {"click", "macro_inset_moveupkey_btn", M::WholeWithCase, O::Macros},
    {"click", "macro_inset_movedownkey_btn", M::WholeWithCase, O::Macros},
    {"click", "shootdate_save_btn", M::Whole, O::Recoil},
    {"click", "shootdate_reset_btn", M::Whole, O::Recoil},
    {"click", "shootdate_import_btn", M::Whole, O::Recoil},
    {"click", "shootdate_export_btn", M::Whole, O::Recoil},
    {"click", "bullet_selected_prev", M::Whole, O::Recoil},
    {"click", "bullet_selected_next", M::Whole, O::Recoil},
    {"click", "custom_bright_color_btn", M::Whole, O::Lighting},
    {"click", "custom_off_color_btn", M::Whole, O::Lighting},
    {"click", "deng_same_mode", M::Whole, O::Lighting},
    {"click", "Close_bkColor_btn", M::Whole, O::Lighting},
    {"click", "hs_EQ_btn_save", M::Whole, O::Device},
    {"click", "hs_EQ_btn_delete", M::Whole, O::Device},
    {"click", "music_setting_btn", M::Whole, O::AudioStyleWindow},
    {"click", "network_btn", M::Whole, O::NoAction},

    // ---- "selectchanged": options and check boxes (and the page tabs, kPageTabs) --------------
    {"selectchanged", "device_select", M::Whole, O::DeviceSelect},
    {"selectchanged", "synchro_device_select", M::Whole, O::NoAction},
    {"selectchanged", "DPI_enable_check_", M::Indexed, O::Device},
    {"selectchanged", "DPI_select_check_", M::Indexed, O::Device},
    {"selectchanged", "polling_rate_option_", M::Indexed, O::Device},
    {"selectchanged", "Silent_Altitude_option_", M::Indexed, O::Device},
    {"selectchanged", "deep_sleep_option_", M::Indexed, O::Device},
    {"selectchanged", "Linear_Calibration_option_", M::Indexed, O::Device},
    {"selectchanged", "motion_sync_option_", M::Indexed, O::Device},
    {"selectchanged", "sensor_lif_option_", M::Indexed, O::Device},
    {"selectchanged", "mouse_device_seting_option_", M::Indexed, O::Device},
    {"selectchanged", "repeat_delay_check_", M::Indexed, O::Device},
    // The modifier boxes of a combination key belong to the key panel here.
    {"selectchanged", "key_ComBox_check_", M::Indexed, O::KeyPanel},
    {"selectchanged", "winlockflag_option", M::Whole, O::Device},
    {"selectchanged", "wflag_option", M::Whole, O::Device},
    {"selectchanged", "6flag_option", M::Whole, O::Device},
    {"selectchanged", "pointer_precision_check", M::Whole, O::Device},
    {"selectchanged", "scrolls_page_check", M::Whole, O::Device},
    {"selectchanged", "shoot_gun_op_", M::Indexed, O::Recoil},
    {"selectchanged", "bullet_op_", M::Indexed, O::Recoil},
    {"selectchanged", "bullet_x_check", M::Whole, O::Recoil},
    {"selectchanged", "bullet_y_check", M::Whole, O::Recoil},
    {"selectchanged", "magic_option_", M::Indexed, O::Device},
    {"selectchanged", "magic_enable_option", M::Whole, O::Device},
    {"selectchanged", "6533_eq_option_", M::Indexed, O::Device},
    {"selectchanged", "6533_MicIn_option", M::Whole, O::Device},
    {"selectchanged", "6533_MicMoniter_option", M::Whole, O::Device},
    {"selectchanged", "deng_FXL_check", M::Whole, O::Lighting},
    {"selectchanged", "deng_FXR_check", M::Whole, O::Lighting},
    {"selectchanged", "deng_7color_check", M::Whole, O::Lighting},
    {"selectchanged", "deng_7audiocolor_check", M::Whole, O::Lighting},
    {"selectchanged", "audio_BkColor_check", M::Whole, O::Lighting},
    {"selectchanged", "audio_FgColor_check", M::Whole, O::Lighting},

    // ---- "valuechanged": sliders ----------------------------------------------------------
    {"valuechanged", "DPI_slider_", M::Indexed, O::Device},
    {"valuechanged", "polling_rate_slider", M::Whole, O::Device},
    {"valuechanged", "Dormancy_slider", M::Whole, O::Device},
    {"valuechanged", "Key_Delay_slider", M::Whole, O::Device},
    {"valuechanged", "pointer_speed_slider", M::Whole, O::Device},
    {"valuechanged", "scroll_speed_slider", M::Whole, O::Device},
    {"valuechanged", "double_click_slider", M::Whole, O::Device},
    {"valuechanged", "repeat_rate_slider", M::Whole, O::Device},
    {"valuechanged", "deng_light_slider", M::Whole, O::Lighting},
    {"valuechanged", "deng_speed_slider", M::Whole, O::Lighting},
    {"valuechanged", "R_light_slider", M::Whole, O::Lighting},
    {"valuechanged", "G_light_slider", M::Whole, O::Lighting},
    {"valuechanged", "B_light_slider", M::Whole, O::Lighting},
    {"valuechanged", "6533_eq_hz_slider_", M::Indexed, O::Device},
    {"valuechanged", "6533_MicIn_slider", M::Whole, O::Device},
    {"valuechanged", "6533_MicMoniter_slider", M::Whole, O::Device},
    // A DPI slider being dragged: its edit box follows.
    {"movevaluechanged", "DPI_slider_", M::Indexed, O::Device},

    // ---- "itemselect": lists and combo boxes ----------------------------------------------
    {"itemselect", "device_profile_combo", M::Whole, O::Profiles},
    {"itemselect", "light_combo_modeSelect", M::Whole, O::Lighting},
    {"itemselect", "light_combo_custommodeSelect", M::Whole, O::Lighting},
    {"itemselect", "light_combo_ZZCCmodeSelect", M::Whole, O::Lighting},
    {"itemselect", "light_combo_audiomodeSelect", M::Whole, O::Lighting},
    {"itemselect", "Dormancy_combo_timeSelect", M::Whole, O::Device},
    {"itemselect", "Key_Delay_combo_timeSelect", M::Whole, O::Device},
    {"itemselect", "Anti_Shake_combo_timeSelect", M::Whole, O::Device},
    {"itemselect", "macro_name_list", M::Whole, O::Macros},
    {"itemselect", "custom_eq_name_combo", M::Whole, O::Device},
    {"itemselect", "keyset_function_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_macro_over_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_mousekey_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_mouseswing_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_mousewheel_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_mousedpi_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_media_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_system_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_macro_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_gunkey_combo", M::Whole, O::KeyPanel},
    {"itemselect", "keyset_combokey_combo", M::Whole, O::KeyPanel},

    // ---- "textchanged", "colorchanged", "click_select_end" ------------------------------------
    {"textchanged", "device_profile_combo", M::Whole, O::Profiles},
    {"textchanged", "macro_name_list", M::Whole, O::Macros},
    {"colorchanged", "deng_Color_Pallet", M::Whole, O::Lighting},
    {"colorchanged", "deng_audioColor_Pallet", M::Whole, O::Lighting},
    {"click_select_end", "device_key_light", M::Whole, O::Device},
    {"click_select_end", "mouse_device_key_light", M::Whole, O::Device},

    // ---- "killfocus": edit boxes --------------------------------------------------------------
    {"killfocus", "DPI_edit_", M::Indexed, O::Device},
    {"killfocus", "numra_DPI_edit_", M::Indexed, O::Device},
    {"killfocus", "deng_edit_R", M::Whole, O::Lighting},
    {"killfocus", "deng_edit_G", M::Whole, O::Lighting},
    {"killfocus", "deng_edit_B", M::Whole, O::Lighting},
    {"killfocus", "deng_audioedit_R", M::Whole, O::Lighting},
    {"killfocus", "deng_audioedit_G", M::Whole, O::Lighting},
    {"killfocus", "deng_audioedit_B", M::Whole, O::Lighting},
    {"killfocus", "keyset_keyboard_text_edit", M::Whole, O::KeyPanel},
    {"killfocus", "keyset_mouseswing_num_edit", M::Whole, O::KeyPanel},
    {"killfocus", "keyset_mouseswing_delay_edit", M::Whole, O::KeyPanel},
    {"killfocus", "keyset_mouseswing_speed_edit", M::Whole, O::KeyPanel},
    {"killfocus", "keyset_mousewheel_num_edit", M::Whole, O::KeyPanel},
    {"killfocus", "keyset_mousewheel_delay_edit", M::Whole, O::KeyPanel},
    {"killfocus", "keyset_mousewheel_speed_edit", M::Whole, O::KeyPanel},
    {"killfocus", "keyset_mousefire_interval_edit", M::Whole, O::KeyPanel},
    {"killfocus", "keyset_mousefire_num_edit", M::Whole, O::KeyPanel},
    {"killfocus", "keyset_macro_cycle_edit", M::Whole, O::KeyPanel},
    {"killfocus", "macro_delay", M::Whole, O::Macros},
    {"killfocus", "bullet_x_eidt", M::Whole, O::Recoil},
    {"killfocus", "bullet_y_eidt", M::Whole, O::Recoil},
    {"killfocus", "bullet_delay_eidt", M::Whole, O::Recoil},
};

constexpr PageTab kPageTabs[] = {
    {1, "deng_Op_tab", true},         {2, "key_Op_tab", true},   {3, "macro_Op_tab", true},
    {4, "system_Op_tab", true},       {5, "cursor_Op_tab", false}, {6, "6533_voice_Op_tab", false},
    {7, "magic_Op_tab", false},       {8, "performance_Op_tab", true}, {9, "About_Op_tab", true},
    {10, "Virtual7.1_Op_tab", false},
};

struct MenuRoute {
  std::string_view item;
  MenuOwner owner;
};
constexpr MenuRoute kMenuRoutes[] = {
    {"exit", MenuOwner::Exit},
    {"about_menu", MenuOwner::About},
    {"setwnd_menu", MenuOwner::Settings},
    {"macro_action_edit", MenuOwner::Macros},
    {"redio_previous_record_time", MenuOwner::Macros},
    {"redio_previous_constant_time", MenuOwner::Macros},
    {"redio_previous_ignore_time", MenuOwner::Macros},
    {"redio_later_record_time", MenuOwner::Macros},
    {"redio_later_constant_time", MenuOwner::Macros},
    {"redio_later_ignore_time", MenuOwner::Macros},
    {"left_down", MenuOwner::Macros},
    {"left_up", MenuOwner::Macros},
    {"left_click", MenuOwner::Macros},
    {"middle_down", MenuOwner::Macros},
    {"middle_up", MenuOwner::Macros},
    {"middle_click", MenuOwner::Macros},
    {"right_down", MenuOwner::Macros},
    {"right_up", MenuOwner::Macros},
    {"right_click", MenuOwner::Macros},
    {"forward_down", MenuOwner::Macros},
    {"forward_up", MenuOwner::Macros},
    {"forward_click", MenuOwner::Macros},
    {"back_down", MenuOwner::Macros},
    {"back_up", MenuOwner::Macros},
    {"back_click", MenuOwner::Macros},
};

bool Matches(const Route& route, std::string_view name) {
  switch (route.match) {
    case M::Whole: return ui::SameName(name, route.control);
    case M::WholeWithCase: return name == route.control;
    case M::Indexed: return ui::MatchIndexed(name, route.control).has_value();
  }
  return false;
}

}  // namespace

std::optional<RouteFound> FindRoute(std::string_view event, std::string_view name) {
  if (std::find(kIgnoredEvents.begin(), kIgnoredEvents.end(), event) != kIgnoredEvents.end()) {
    return RouteFound{O::NoAction, 0};
  }
  if (event == "selectchanged" && PageOfTab(name)) return RouteFound{O::PageTab, *PageOfTab(name)};
  // Rows of one event keep their order: indexed clicks come before whole names.
  for (const Route& route : kRoutes) {
    if (route.event != event || !Matches(route, name)) continue;
    const std::optional<int> index = route.match == M::Indexed ? ui::MatchIndexed(name, route.control) : std::nullopt;
    return RouteFound{route.owner, index.value_or(0)};
  }
  return std::nullopt;
}

std::span<const Route> AllRoutes() { return kRoutes; }

std::span<const PageTab> PageTabs() { return kPageTabs; }

std::optional<int> PageOfTab(std::string_view name) {
  for (const PageTab& tab : kPageTabs) {
    if (ui::SameName(name, tab.name)) return tab.page;
  }
  return std::nullopt;
}

std::optional<MenuOwner> FindMenuRoute(std::string_view item) {
  for (const MenuRoute& route : kMenuRoutes) {
    if (ui::SameName(item, route.item)) return route.owner;
  }
  return std::nullopt;
}

const char* OwnerName(Owner owner) {
  switch (owner) {
    case O::HideToTray: return "hide to tray";
    case O::HideWindow: return "hide window";
    case O::LightingControl: return "lighting control";
    case O::Minimise: return "minimise";
    case O::Maximise: return "maximise";
    case O::Restore: return "restore";
    case O::SkinWindow: return "skin window";
    case O::SettingsWindow: return "settings window";
    case O::AudioStyleWindow: return "audio style window";
    case O::SystemSettings: return "system settings";
    case O::DeviceSelect: return "device select";
    case O::SelectPrevious: return "select previous";
    case O::SelectNext: return "select next";
    case O::PageTab: return "page tab";
    case O::Device: return "device";
    case O::KeyClick: return "key click";
    case O::StageColour: return "stage colour";
    case O::Profiles: return "profiles";
    case O::KeyPanel: return "key panel";
    case O::Macros: return "macros";
    case O::Recoil: return "recoil";
    case O::Lighting: return "lighting";
    case O::NoAction: return "no action";
  }
  return "?";
}

}  // namespace zintor::app
