#include "keys/function_tables.h"

namespace zintor::keys {
namespace {

using enum AssignmentType;

constexpr FunctionRow Row(const char* textId, AssignmentType type, uint8_t param1, uint8_t param2) {
  return FunctionRow{textId, TypeByte(type), param1, param2};
}
// A consumer-page usage, low byte first.
constexpr FunctionRow MediaRow(const char* textId, uint16_t usage) {
  return Row(textId, Media, static_cast<uint8_t>(usage & 0xFF), static_cast<uint8_t>(usage >> 8));
}
// A key usage with right Ctrl held.
constexpr FunctionRow ComboRow(const char* textId, uint8_t usage) {
  return Row(textId, Keyboard, kComboModifierBit, usage);
}

}  // namespace

const std::array<FunctionRow, 5> kMouseButtons = {{
    Row("mouse_key_left", MouseButton, 0x01, 0),
    Row("mouse_key_middle", MouseButton, 0x04, 0),
    Row("mouse_key_right", MouseButton, 0x02, 0),
    Row("mouse_key_forward", MouseButton, 0x10, 0),
    Row("mouse_key_back", MouseButton, 0x08, 0),
}};

const std::array<FunctionRow, 3> kDpiFunctions = {{
    Row("mouse_key_DPI_add", DpiControl, 1, 0),
    Row("mouse_key_DPI_sub", DpiControl, 2, 0),
    Row("mouse_key_DPI_loop", DpiControl, 3, 0),
}};

const std::array<FunctionRow, 18> kMediaFunctions = {{
    MediaRow("media_text", 0x0183),     // AL Consumer Control Configuration
    MediaRow("media_play", 0x00CD),     // Play/Pause
    MediaRow("media_stop", 0x00B7),     // Stop
    MediaRow("media_prev", 0x00B6),     // Scan Previous Track
    MediaRow("media_next", 0x00B5),     // Scan Next Track
    MediaRow("media_vol_sub", 0x00EA),  // Volume Decrement
    MediaRow("media_vol_add", 0x00E9),  // Volume Increment
    MediaRow("media_mute", 0x00E2),     // Mute
    MediaRow("web_text", 0x0223),       // AC Home
    MediaRow("web_refresh", 0x0227),    // AC Refresh
    MediaRow("wed_stop", 0x0226),       // AC Stop
    MediaRow("wed_back", 0x0224),       // AC Back
    MediaRow("wed_forward", 0x0225),    // AC Forward
    MediaRow("wed_favorite", 0x022A),   // AC Bookmarks
    MediaRow("web_search", 0x0221),     // AC Search
    MediaRow("media_mypc", 0x0194),     // AL Local Machine Browser
    MediaRow("media_calc", 0x0192),     // AL Calculator
    MediaRow("media_mail", 0x018A),     // AL Email Reader
}};

const std::array<FunctionRow, 3> kSystemFunctions = {{
    Row("system_power", SystemPower, 1, 0),
    Row("system_sleep", SystemPower, 2, 0),
    Row("system_wake_up", SystemPower, 4, 0),
}};

const std::array<FunctionRow, 11> kComboKeys = {{
    ComboRow("custem_open", 0x12),        // O
    ComboRow("custem_new", 0x11),         // N
    ComboRow("custem_undo", 0x1D),        // Z
    ComboRow("custem_save", 0x16),        // S
    ComboRow("custem_copy", 0x06),        // C
    ComboRow("custem_cut", 0x1B),         // X
    ComboRow("custem_paste", 0x19),       // V
    ComboRow("custem_find", 0x09),        // F
    ComboRow("custem_select_all", 0x04),  // A
    ComboRow("custem_narrow", 0x2D),      // minus
    ComboRow("custem_magnify", 0x2E),     // equals
}};

const std::array<FunctionRow, 9> kShortcuts = {{
    Row("custem_open", Shortcut, 0, 0),
    Row("custem_new", Shortcut, 0, 1),
    Row("custem_undo", Shortcut, 0, 2),
    Row("custem_save", Shortcut, 0, 3),
    Row("custem_copy", Shortcut, 0, 4),
    Row("custem_cut", Shortcut, 0, 5),
    Row("custem_paste", Shortcut, 0, 6),
    Row("custem_find", Shortcut, 0, 7),
    Row("custem_select_all", Shortcut, 0, 8),
}};

// Consulted for the types 0x14, 0x16, 0x20, 0x23 and 0xA0. Mouse-button
// values are named through kMouseButtons, never through this table.
const std::array<FunctionRow, 10> kMouseFunctions = {{
    Row("mouse_key_fire_key", FireKey, 0x50, 0x02),
    Row("mouse_key_shortcut_key", Keyboard, 0, 0),
    Row("win_key_text", Keyboard, 0x80, 0),
    Row("mouse_key_smart_key", SpecialKey, 0x02, 0),
    Row("close_text", SpecialKey, 0, 0),
    Row("mouse_key_DPI_loop", DpiControl, 3, 0),
    Row("mouse_key_DPI_add", DpiControl, 1, 0),
    Row("mouse_key_DPI_sub", DpiControl, 2, 0),
    Row("mouse_key_DPI_shift", DpiShift, 0, 0),
    Row("show_window", ShowWindow, 0, 0),
}};

const std::array<const char*, 4> kGunKeyTexts = {"gun_1_txt", "gun_2_txt", "gun_3_txt", "gun_4_txt"};

}  // namespace zintor::keys
