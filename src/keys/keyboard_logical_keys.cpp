#include "keys/keyboard_logical_keys.h"

#include <initializer_list>

namespace zintor::keys {
namespace {

constexpr uint8_t kKeyType = 0x20;

struct TableBuilder {
  std::array<KeyCode, kLogicalKeyCount> codes{};
  size_t next = 0;

  void Usages(std::initializer_list<uint8_t> usages) {
    for (uint8_t usage : usages) codes[next++] = {kKeyType, 0x00, usage};
  }
  void UsageRange(uint8_t first, uint8_t last) {
    for (int u = first; u <= last; ++u) codes[next++] = {kKeyType, 0x00, static_cast<uint8_t>(u)};
  }
  void Modifiers(std::initializer_list<uint8_t> bits) {
    for (uint8_t bit : bits) codes[next++] = {kKeyType, bit, 0x00};
  }
  void Code(uint8_t type, uint8_t param1, uint8_t param2 = 0) { codes[next++] = {type, param1, param2}; }
  void Blank(size_t count) {
    for (size_t i = 0; i < count; ++i) codes[next++] = {kKeyType, 0x00, 0x00};
  }
};

std::array<KeyCode, kLogicalKeyCount> BuildTable() {
  TableBuilder t;
  t.Usages({0x29});                   // 0 Esc
  t.UsageRange(0x3A, 0x48);           // 1-15 F1 to F12, Print Screen, Scroll Lock, Pause
  t.Code(0xA0, 0x1B);                 // 16
  t.Code(0xA0, 0x24);                 // 17
  t.Blank(3);                         // 18-20
  t.Usages({0x35});                   // 21 `
  t.UsageRange(0x1E, 0x27);           // 22-31 digits
  t.Usages({0x2D, 0x2E, 0x2A});       // 32-34
  t.Usages({0x49, 0x4A, 0x4B});       // 35-37 Insert, Home, Page Up
  t.UsageRange(0x53, 0x56);           // 38-41 keypad
  t.Usages({0x2B, 0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C, 0x18, 0x0C, 0x12, 0x13, 0x2F, 0x30, 0x31});  // 42-55
  t.Usages({0x4C, 0x4D, 0x4E});       // 56-58 Delete, End, Page Down
  t.Usages({0x5F, 0x60, 0x61});       // 59-61 keypad 7-9
  t.Usages({0x32, 0x39, 0x04, 0x16, 0x07, 0x09, 0x0A, 0x0B, 0x0D, 0x0E, 0x0F, 0x33, 0x34, 0x28});  // 62-75
  t.Usages({0x5C, 0x5D, 0x5E});       // 76-78 keypad 4-6
  t.Usages({0x8A, 0x8B, 0x90, 0x91, 0x88});  // 79-83
  t.Modifiers({0x02});                // 84 left Shift
  t.Usages({0x1D, 0x1B, 0x06, 0x19, 0x05, 0x11, 0x10, 0x36, 0x37, 0x38});  // 85-94
  t.Modifiers({0x20});                // 95 right Shift
  t.Usages({0x52, 0x59, 0x5A, 0x5B}); // 96-99
  t.Usages({0x87, 0x89, 0x64, 0x85}); // 100-103
  t.Blank(1);                         // 104
  t.Modifiers({0x01, 0x08, 0x04});    // 105-107 left Ctrl, GUI, Alt
  t.Usages({0x2C});                   // 108 Space
  t.Modifiers({0x40});                // 109 right Alt
  t.Code(0xA0, 0x01);                 // 110 Fn
  t.Usages({0x65});                   // 111 Menu
  t.Modifiers({0x10});                // 112 right Ctrl
  t.Usages({0x50, 0x51, 0x4F, 0x62, 0x63, 0x58, 0x57});  // 113-119
  for (uint8_t m = 1; m <= 5; ++m) t.Code(0xD0, 0xA2, m);  // 120-124 macro keys M1 to M5
  t.Modifiers({0x80});                // 125 right GUI
  t.Blank(kLogicalKeyCount - t.next);  // 126-169
  return t.codes;
}

}  // namespace

const std::array<KeyCode, kLogicalKeyCount>& LogicalKeyCodes() {
  static const std::array<KeyCode, kLogicalKeyCount> table = BuildTable();
  return table;
}

}  // namespace zintor::keys
