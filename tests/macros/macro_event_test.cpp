// Events in their JSON and device forms, their texts, and the events that
// keystrokes and mouse messages make.

#include <gtest/gtest.h>

#include "macros/event_text.h"
#include "macros/macro_event.h"
#include "macros/mouse_event_table.h"
#include "profiles/json_document.h"

namespace zintor::macros {
namespace {

Json::Value Parse(const std::string& text) { return profiles::ParseJsonDocument(text).value_or(Json::Value()); }

TEST(MacroEvent, PressOfAWithAPauseIsTheFourDeviceBytes) {
  const MacroEvent press{kEventKey, true, 0x04, 300};
  EXPECT_EQ(EncodeForDevice(press), (std::array<uint8_t, 4>{0x2C, 0x01, 0x8A, 0x04}));
}

struct ForeignCase {
  const char* element;
  MacroEvent expected;
};

class ForeignEvent : public ::testing::TestWithParam<ForeignCase> {};

// Whatever a foreign document holds, the event stays within the ranges the
// device form carries: held to the nearest end, never wrapped.
TEST_P(ForeignEvent, IsHeldToItsRanges) {
  EXPECT_EQ(EventFromJson(Parse(GetParam().element)), GetParam().expected) << GetParam().element;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ForeignEvent,
    ::testing::Values(
        ForeignCase{R"({"Action":"down","Button":4,"Delay":"300","Type":10})", {10, true, 4, 300}},
        ForeignCase{R"({"Action":"up","Button":4,"Delay":300,"Type":10})", {10, false, 4, 300}},
        ForeignCase{R"({"Action":"DOWN","Button":1,"Delay":"5","Type":1})", {1, false, 1, 5}},
        ForeignCase{R"({"Action":"down","Button":1,"Delay":"70000","Type":1})", {1, true, 1, 65535}},
        ForeignCase{R"({"Action":"down","Button":1,"Delay":70000,"Type":1})", {1, true, 1, 65535}},
        ForeignCase{R"({"Action":"down","Button":1,"Delay":1e300,"Type":1})", {1, true, 1, 65535}},
        ForeignCase{R"({"Action":"down","Button":1,"Delay":"-5","Type":1})", {1, true, 1, 0}},
        ForeignCase{R"({"Action":"down","Button":1,"Delay":-5,"Type":1})", {1, true, 1, 0}},
        ForeignCase{R"({"Action":"down","Button":1,"Delay":"12ms","Type":1})", {1, true, 1, 12}},
        ForeignCase{R"({"Action":"down","Button":1,"Delay":"soon","Type":1})", {1, true, 1, 0}},
        ForeignCase{R"({"Action":"down","Button":300,"Delay":"0","Type":200})", {127, true, 255, 0}},
        ForeignCase{R"({"Action":"down","Button":-1,"Delay":"0","Type":-3})", {0, true, 0, 0}},
        ForeignCase{R"({"Action":7,"Button":"4","Delay":[],"Type":{}})", {0, false, 0, 0}},
        ForeignCase{R"([1,2,3])", {0, false, 0, 0}}));

TEST(MacroEvent, HeldValuesEncodeAtTheEndsOfTheirRanges) {
  const MacroEvent held = EventFromJson(Parse(R"({"Action":"down","Button":300,"Delay":"70000","Type":200})"));
  EXPECT_EQ(EncodeForDevice(held), (std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(MacroEvent, IsWrittenWithTheDelayAsText) {
  const Json::Value element = EventToJson({kEventMouseButton, false, 0x02, 50});
  EXPECT_EQ(element["Action"].asString(), "up");
  EXPECT_EQ(element["Button"].asInt(), 2);
  ASSERT_TRUE(element["Delay"].isString());
  EXPECT_EQ(element["Delay"].asString(), "50");
  EXPECT_EQ(element["Type"].asInt(), 1);
  EXPECT_EQ(EventFromJson(element), (MacroEvent{kEventMouseButton, false, 0x02, 50}));
}

struct TextCase {
  MacroEvent event;
  const char* textId;  // nullptr: no text
  bool keyboard;
};

class EventText : public ::testing::TestWithParam<TextCase> {};

TEST_P(EventText, ComesFromTheTables) {
  const TextCase& c = GetParam();
  const char* text = EventTextId(c.event);
  if (c.textId == nullptr) {
    EXPECT_EQ(text, nullptr) << text;
  } else {
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.textId);
  }
  EXPECT_EQ(IsKeyboardEvent(c.event), c.keyboard);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EventText,
    ::testing::Values(TextCase{{kEventKey, true, 0x04, 0}, "keyboard_key_A", true},
                      TextCase{{kEventKey, false, 0x58, 0}, "keyboard_key_Num Enter", true},
                      TextCase{{kEventKey, true, 0xEE, 0}, nullptr, true},
                      TextCase{{kEventModifierKey, true, 0x02, 0}, "keyboard_key_LShift", true},
                      TextCase{{kEventModifierKey, true, 0x80, 0}, "keyboard_key_RWin", true},
                      TextCase{{kEventMouseButton, true, 0x01, 0}, "mouse_key_left", false},
                      TextCase{{kEventMouseButton, false, 0x08, 0}, "mouse_key_back", false},
                      TextCase{{kEventMouseButton, true, 0x10, 0}, "mouse_key_forward", false},
                      TextCase{{kEventHorizontalMove, true, 44, 0}, "mouse_move_to_left_text", false},
                      TextCase{{kEventHorizontalMove, false, 44, 0}, "mouse_move_to_right_text", false},
                      TextCase{{kEventVerticalMove, true, 3, 0}, "mouse_move_to_up_text", false},
                      TextCase{{kEventVerticalMove, false, 3, 0}, "mouse_move_to_down_text", false},
                      TextCase{{2, true, 1, 0}, nullptr, false},
                      TextCase{{3, false, 1, 0}, nullptr, false}));

TEST(Keystroke, MakesAKeyOrAModifierEvent) {
  EXPECT_EQ(EventOfKeystroke(0x1E, false, true), (MacroEvent{kEventKey, true, 0x04, 0}));
  // Enter and keypad Enter share a scan code; the extended flag tells them apart.
  EXPECT_EQ(EventOfKeystroke(0x1C, false, true), (MacroEvent{kEventKey, true, 0x28, 0}));
  EXPECT_EQ(EventOfKeystroke(0x1C, true, false), (MacroEvent{kEventKey, false, 0x58, 0}));
  EXPECT_EQ(EventOfKeystroke(0x1D, true, true), (MacroEvent{kEventModifierKey, true, 0x10, 0}));
  EXPECT_EQ(EventOfKeystroke(0x3A, false, true), (MacroEvent{kEventKey, true, 0x39, 0}));  // Caps Lock
  EXPECT_FALSE(EventOfKeystroke(0x00, false, true));
  EXPECT_FALSE(EventOfKeystroke(0x1E, true, true));
}

TEST(MouseMessage, PicksItsRowWithTheXButton) {
  EXPECT_EQ(MouseEventRowFor(kMsgLeftDown, 0), 0);
  EXPECT_EQ(MouseEventRowFor(kMsgMiddleUp, 0), 5);
  EXPECT_EQ(MouseEventRowFor(kMsgXDown, kXButtonForward), 6);
  EXPECT_EQ(MouseEventRowFor(kMsgXUp, kXButtonBack), 9);
  EXPECT_FALSE(MouseEventRowFor(kMsgXDown, 0));
  EXPECT_FALSE(MouseEventRowFor(kMsgWheel, 0));
  EXPECT_FALSE(MouseEventRowFor(0x200, 0));
  EXPECT_EQ(EventOfMouseRow(8), (MacroEvent{kEventMouseButton, true, 0x08, 0}));
  EXPECT_EQ(EventOfMouseRow(3), (MacroEvent{kEventMouseButton, false, 0x02, 0}));
}

}  // namespace
}  // namespace zintor::macros
