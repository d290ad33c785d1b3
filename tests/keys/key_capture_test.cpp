// From a captured keystroke to the keyboard-table row and the value stored.

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <map>
#include <set>
#include <string>

#include "keys/keyboard_keys.h"
#include "keys/linux_key_codes.h"
#include "keys/modifier_options.h"
#include "keys/scan_codes.h"

namespace zintor::keys {
namespace {

int RowOfLinuxKey(uint16_t code) {
  const auto key = ScanCodeForLinuxKey(code);
  return key ? FindKeyRowByScanCode(key->scanCode, key->extended ? kKeystrokeExtended : 0) : -1;
}

std::string TextOfRow(int row) { return row < 0 ? "(none)" : kKeyboardKeys[row].textId; }

TEST(ScanCodeTest, ExtendedFlagSeparatesKeysOfOneScanCode) {
  EXPECT_EQ(FindKeyRowByScanCode(0x1C, kKeystrokeExtended), 91);  // keypad Enter
  EXPECT_EQ(FindKeyRowByScanCode(0x1C, 0), 44);                   // Enter
  EXPECT_EQ(FindKeyRowByScanCode(0x45, 0), 75);                   // Pause
  EXPECT_EQ(FindKeyRowByScanCode(0x45, kKeystrokeExtended), 86);  // Num Lock
  // Only bit 0 of the flags counts.
  EXPECT_EQ(FindKeyRowByScanCode(0x1C, 0x80 | kKeystrokeExtended), 91);
  EXPECT_EQ(FindKeyRowByScanCode(0x1C, 0x80), 44);
  EXPECT_EQ(FindKeyRowByScanCode(0x59, 0), -1);
  EXPECT_EQ(FindKeyRowByScanCode(0x11E, 0), -1);  // A's code with a high bit is not A
}

// Every scan-code row belongs to the keyboard row of the same position, and
// no row hides another with the same code.
TEST(ScanCodeTest, EveryRowIsFoundByItsOwnCode) {
  for (size_t r = 0; r < kScanCodes.size(); ++r) {
    SCOPED_TRACE(kKeyboardKeys[r].textId);
    EXPECT_EQ(kScanCodes[r].virtualKey, kKeyboardKeys[r].virtualKey);
    EXPECT_EQ(FindKeyRowByScanCode(kScanCodes[r].scanCode, kScanCodes[r].extended ? kKeystrokeExtended : 0),
              static_cast<int>(r));
  }
}

TEST(ModifierOptionTest, BothHandsShowOneOptionStoredAsTheLeftBit) {
  const int expectedOptions[kModifierRowCount] = {1, 2, 3, 4, 1, 2, 3, 4};
  for (int row = 0; row < kModifierRowCount; ++row) {
    SCOPED_TRACE(kKeyboardKeys[row].textId);
    const int option = ModifierOption(row);
    EXPECT_EQ(option, expectedOptions[row]);
    // The option's bit is the left-hand modifier's own row pattern.
    EXPECT_EQ(ModifierBit(option), kKeyboardKeys[row % 4].param1);
  }
  EXPECT_EQ(ModifierOption(-1), -1);
  EXPECT_EQ(ModifierOption(kModifierRowCount), -1);
  EXPECT_EQ(ModifierBit(kModifierOptionNone), 0);
  EXPECT_EQ(ModifierBit(5), 0);
  EXPECT_EQ(ModifierBit(-1), 0);
}

TEST(ModifierOptionTest, CapturedRightShiftIsStoredAsShift) {
  const int row = FindKeyRowByScanCode(0x36, kKeystrokeExtended);
  ASSERT_EQ(row, 5);
  EXPECT_EQ(ModifierOption(row), 2);
  EXPECT_EQ(ModifierBit(ModifierOption(row)), 0x02);
}

// The keys whose evdev code is not their set-1 scan code, or whose extended
// flag is set, each reach their own row.
TEST(LinuxKeyCodeTest, KeysWhereTheCodesDifferFindTheirRows) {
  const std::map<uint16_t, std::string> cases = {
      {KEY_RIGHTCTRL, "keyboard_key_RCtrl"},
      {KEY_RIGHTSHIFT, "keyboard_key_RShift"},
      {KEY_RIGHTALT, "keyboard_key_RAlt"},
      {KEY_LEFTMETA, "keyboard_key_LWin"},
      {KEY_RIGHTMETA, "keyboard_key_RWin"},
      {KEY_COMPOSE, "keyboard_key_App"},
      {KEY_SYSRQ, "keyboard_key_Print Scr"},
      {KEY_PAUSE, "keyboard_key_Pause"},
      {KEY_NUMLOCK, "keyboard_key_Num Lock"},
      {KEY_INSERT, "keyboard_key_Insert"},
      {KEY_DELETE, "keyboard_key_Delete"},
      {KEY_HOME, "keyboard_key_Home"},
      {KEY_END, "keyboard_key_End"},
      {KEY_PAGEUP, "keyboard_key_Page Up"},
      {KEY_PAGEDOWN, "keyboard_key_Page Down"},
      {KEY_UP, "keyboard_key_Up"},
      {KEY_DOWN, "keyboard_key_Down"},
      {KEY_LEFT, "keyboard_key_Left"},
      {KEY_RIGHT, "keyboard_key_Right"},
      {KEY_KPENTER, "keyboard_key_Num Enter"},
      {KEY_KPSLASH, "keyboard_key_Num /"},
      {KEY_RO, "keyboard_key_K56"},
      {KEY_YEN, "keyboard_key_K14"},
      {KEY_KPCOMMA, "keyboard_key_K107"},
      {KEY_MUHENKAN, "keyboard_key_K131"},
      {KEY_HENKAN, "keyboard_key_K132"},
      {KEY_KATAKANAHIRAGANA, "keyboard_key_K133"},
      {KEY_HANJA, "keyboard_key_K150"},
      {KEY_HANGEUL, "keyboard_key_K151"},
      // Their partners on the main block and keypad stay apart from them.
      {KEY_LEFTCTRL, "keyboard_key_LCtrl"},
      {KEY_LEFTSHIFT, "keyboard_key_LShift"},
      {KEY_ENTER, "keyboard_key_Enter"},
      {KEY_SLASH, "keyboard_key_/"},
      {KEY_KPASTERISK, "keyboard_key_Num *"},
      {KEY_KP7, "keyboard_key_Num 7"},
      {KEY_KPDOT, "keyboard_key_Decimal"},
      {KEY_102ND, "keyboard_key_K45"},
  };
  for (const auto& [code, text] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(TextOfRow(RowOfLinuxKey(code)), text);
  }
}

TEST(LinuxKeyCodeTest, EveryScanCodeRowHasExactlyOneLinuxKey) {
  std::map<int, int> keysPerRow;
  std::set<uint16_t> codes;
  for (const LinuxKeyRow& key : kLinuxKeyCodes) {
    SCOPED_TRACE(key.linuxCode);
    EXPECT_TRUE(codes.insert(key.linuxCode).second) << "listed twice";
    const int row = RowOfLinuxKey(key.linuxCode);
    EXPECT_GE(row, 0);
    ++keysPerRow[row];
  }
  for (int r = 0; r < static_cast<int>(kScanCodes.size()); ++r) {
    EXPECT_EQ(keysPerRow[r], 1) << kKeyboardKeys[r].textId;
  }
}

// Apart from the listed exceptions, the evdev codes of the main block, the
// function keys and the keypad are the set-1 scan codes themselves.
TEST(LinuxKeyCodeTest, PlainKeysKeepTheirScanCode) {
  const std::set<uint16_t> differing = {KEY_RIGHTSHIFT, KEY_NUMLOCK};
  for (const LinuxKeyRow& key : kLinuxKeyCodes) {
    if (key.linuxCode > KEY_F12 || differing.count(key.linuxCode)) continue;
    SCOPED_TRACE(key.linuxCode);
    EXPECT_EQ(key.scanCode, key.linuxCode);
    EXPECT_FALSE(key.extended);
  }
}

TEST(LinuxKeyCodeTest, KeysOutsideTheTableHaveNoScanCode) {
  EXPECT_FALSE(ScanCodeForLinuxKey(KEY_MUTE).has_value());
  EXPECT_FALSE(ScanCodeForLinuxKey(KEY_F13).has_value());
  EXPECT_FALSE(ScanCodeForLinuxKey(0).has_value());
}

}  // namespace
}  // namespace zintor::keys
