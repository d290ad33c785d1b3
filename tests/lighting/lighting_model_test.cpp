// The lighting model: the panel's capability rules per kind and mode, the
// same-mode table, the editing rules of the lighting record and the mode list.
#include <gtest/gtest.h>

#include <string>

#include "lighting/light_capabilities.h"
#include "lighting/light_info_rules.h"
#include "lighting/light_modes.h"
#include "lighting/lighting_kind.h"
#include "lighting/same_mode.h"
#include "profiles/json_document.h"

namespace zintor::lighting {

void PrintTo(const PartRule& r, std::ostream* out) {
  auto name = [](Switch s) { return s == Switch::Keep ? "keep" : s == Switch::On ? "on" : "off"; };
  *out << "{shown " << name(r.shown) << ", enabled " << name(r.enabled) << "}";
}

namespace {

using profiles::LIGHT_INFO;

constexpr PartRule kShown{Switch::On, Switch::Keep};
constexpr PartRule kHidden{Switch::Off, Switch::Keep};
constexpr PartRule kKeep{};
constexpr PartRule kOn{Switch::Keep, Switch::On};
constexpr PartRule kOff{Switch::Keep, Switch::Off};


// ---- the mouse's modes -------------------------------------------------------------

struct MouseCase {
  int mode;
  PartRule colour, rgbRow, brightness, speed, audio;
  int page;
};

class MouseCapabilityTest : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseCapabilityTest, ShowsAndHidesThePartsTheModeUses) {
  const MouseCase& c = GetParam();
  for (int kind : {kMouseLightingKind, 6}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind << ", mode " << c.mode);
    const CapabilityPlan plan = CapabilitiesFor(kind, c.mode);
    EXPECT_EQ(plan[LightPart::EffectArea], kShown);
    EXPECT_EQ(plan[LightPart::ColourEdits], c.colour);
    EXPECT_EQ(plan[LightPart::Palette], c.colour);
    EXPECT_EQ(plan[LightPart::RgbRow], c.rgbRow);
    EXPECT_EQ(plan[LightPart::Brightness], c.brightness);
    EXPECT_EQ(plan[LightPart::Speed], c.speed);
    EXPECT_EQ(plan[LightPart::AudioCombo], c.audio);
    EXPECT_EQ(plan.colourPage, c.page);
    EXPECT_FALSE(plan.sameMode);
    EXPECT_FALSE(plan.labels);
    // The mouse never enables or disables, nor touches the keyboard's parts.
    for (LightPart part : {LightPart::SevenColour, LightPart::Direction, LightPart::CustomArea,
                           LightPart::SubModeCombo, LightPart::ColourArea}) {
      EXPECT_EQ(plan[part], kKeep);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MouseCapabilityTest,
    testing::Values(MouseCase{0, kShown, kShown, kShown, kHidden, kHidden, 0},
                    MouseCase{1, kShown, kShown, kShown, kShown, kHidden, 0},
                    MouseCase{2, kHidden, kHidden, kShown, kShown, kHidden, 0},
                    MouseCase{3, kHidden, kHidden, kShown, kShown, kHidden, 0},
                    MouseCase{4, kHidden, kHidden, kShown, kShown, kHidden, 0},
                    MouseCase{5, kHidden, kHidden, kShown, kShown, kHidden, 0},
                    MouseCase{6, kHidden, kHidden, kHidden, kHidden, kHidden, 0},
                    MouseCase{7, kHidden, kKeep, kHidden, kHidden, kHidden, 0},
                    MouseCase{8, kShown, kKeep, kShown, kShown, kHidden, 0},
                    MouseCase{9, kShown, kShown, kShown, kShown, kHidden, 0},
                    MouseCase{10, kHidden, kKeep, kShown, kShown, kHidden, 0},
                    MouseCase{11, kShown, kKeep, kShown, kHidden, kShown, 1},
                    MouseCase{12, kHidden, kKeep, kHidden, kHidden, kHidden, 0},
                    MouseCase{255, kHidden, kKeep, kHidden, kHidden, kHidden, 0}));

// ---- the other kinds ---------------------------------------------------------------

TEST(CapabilityTest, KeyboardRowsCarryTheirExtras) {
  const CapabilityPlan before = CapabilitiesFor(kKeyboardLightingKind, 1);
  EXPECT_EQ(before[LightPart::EffectArea], kOn);
  EXPECT_EQ(before[LightPart::CustomArea], kHidden);
  EXPECT_EQ(before[LightPart::SubModeCombo], kHidden);
  EXPECT_EQ(before[LightPart::ColourArea], kOn);
  EXPECT_EQ(before[LightPart::Speed], (PartRule{Switch::On, Switch::On}));
  EXPECT_EQ(before.labels, (DirectionLabels{"light_set_right_to_left_text", "light_set_left_to_right_text"}));
  EXPECT_EQ(before.colourPage, kColourPage);

  const CapabilityPlan sub = CapabilitiesFor(kKeyboardLightingKind, 17);
  EXPECT_EQ(sub[LightPart::Speed], (PartRule{Switch::Off, Switch::On}));  // on, hidden
  EXPECT_EQ(sub[LightPart::SubModeCombo], kShown);
  EXPECT_EQ(sub[LightPart::ColourArea], kOff);
  EXPECT_EQ(sub[LightPart::SevenColour], kOff);

  const CapabilityPlan custom = CapabilitiesFor(kKeyboardLightingKind, 20);
  EXPECT_EQ(custom[LightPart::CustomArea], kShown);
  EXPECT_EQ(custom[LightPart::Speed], (PartRule{Switch::Off, Switch::Off}));
  EXPECT_EQ(custom[LightPart::ColourEdits], kOn);
  EXPECT_EQ(custom[LightPart::SevenColour], kOff);

  EXPECT_EQ(CapabilitiesFor(kKeyboardLightingKind, 3).labels,
            (DirectionLabels{"light_set_clockwise_text", "light_set_anticlockwise_text"}));
  EXPECT_EQ(CapabilitiesFor(kKeyboardLightingKind, 18).labels,
            (DirectionLabels{"light_set_outside_to_inside_text", "light_set_inside_to_outside_text"}));
  EXPECT_TRUE(CapabilitiesFor(kKeyboardLightingKind, 6).sameMode);
  EXPECT_FALSE(CapabilitiesFor(kKeyboardLightingKind, 7).sameMode);

  const CapabilityPlan audio = CapabilitiesFor(9, 29);  // through the receiver: the same rules
  EXPECT_EQ(audio[LightPart::AudioCombo], kShown);
  EXPECT_EQ(audio.colourPage, kAudioColourPage);
  EXPECT_EQ(CapabilitiesFor(kKeyboardLightingKind, 40)[LightPart::Brightness], kOff);
}

TEST(CapabilityTest, PadHeadsetAndKindFiveRules) {
  for (int kind : {kMousePadLightingKind, 4, kHeadsetLightingKind}) {
    const CapabilityPlan plan = CapabilitiesFor(kind, 3);
    EXPECT_EQ(plan[LightPart::SevenColour], kOff);
    EXPECT_EQ(plan[LightPart::ColourEdits], kOn);
    EXPECT_EQ(plan[LightPart::Speed], kOff);
    EXPECT_TRUE(plan.sameMode);
    EXPECT_FALSE(CapabilitiesFor(kind, 0).sameMode);
    EXPECT_EQ(CapabilitiesFor(kind, 5)[LightPart::Brightness], kOff);
  }
  EXPECT_EQ(CapabilitiesFor(5, 1)[LightPart::SevenColour], kOff);
  EXPECT_EQ(CapabilitiesFor(5, 1)[LightPart::Direction], kOn);
  EXPECT_EQ(CapabilitiesFor(5, 4)[LightPart::Direction], kKeep);
  EXPECT_EQ(CapabilitiesFor(5, 4)[LightPart::Speed], kOn);
}

TEST(CapabilityTest, EveryModeOfEveryKindHasARule) {
  for (int kind : {1, 3, 4, 5, 7}) {
    for (int mode = 0; mode < 256; ++mode) {
      EXPECT_NE(CapabilitiesFor(kind, mode)[LightPart::Brightness].enabled, Switch::Keep)
          << "kind " << kind << " mode " << mode;
    }
  }
  for (int mode = 0; mode < 256; ++mode) {
    EXPECT_NE(CapabilitiesFor(kMouseLightingKind, mode)[LightPart::Brightness].shown, Switch::Keep) << mode;
  }
}

TEST(CapabilityTest, AKindWithoutRulesChangesNothing) {
  const CapabilityPlan plan = CapabilitiesFor(0, 1);
  for (const PartRule& rule : plan.parts) EXPECT_EQ(rule, kKeep);
  EXPECT_FALSE(plan.colourPage);
  EXPECT_FALSE(plan.labels);
}

// ---- same mode ---------------------------------------------------------------------

TEST(SameModeTest, TranslatesAModeThroughItsCommonEffect) {
  ASSERT_EQ(CommonEffectOf(kKeyboardLightingKind, 6), CommonEffect::Steady);
  EXPECT_EQ(ModeOfCommonEffect(kMouseLightingKind, CommonEffect::Steady), 0);
  EXPECT_EQ(ModeOfCommonEffect(kMousePadLightingKind, CommonEffect::Steady), 3);
  EXPECT_EQ(CommonEffectOf(kMouseLightingKind, 8), CommonEffect::Flashing);
  EXPECT_EQ(ModeOfCommonEffect(kKeyboardLightingKind, CommonEffect::Flashing), 23);
  EXPECT_EQ(CommonEffectOf(kHeadsetLightingKind, 8), CommonEffect::Off);
  EXPECT_EQ(CommonEffectOf(kMouseLightingKind, 7), std::nullopt);  // no common effect
  EXPECT_EQ(CommonEffectOf(5, 0), std::nullopt);                    // kind 5 takes no part
  EXPECT_EQ(ModeOfCommonEffect(5, CommonEffect::Off), std::nullopt);
  for (const SameModeRow& row : kSameModeTable) {
    EXPECT_EQ(CommonEffectOf(kKeyboardLightingKind, row.keyboardMode), row.effect);
    EXPECT_EQ(CommonEffectOf(kMouseLightingKind, row.mouseMode), row.effect);
    EXPECT_EQ(CommonEffectOf(kMousePadLightingKind, row.padOrHeadsetMode), row.effect);
  }
}

// ---- editing the record ------------------------------------------------------------

struct EditCase {
  std::string text;
  ColourEditValue expected;
};

class ColourEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(ColourEditTest, ReadsTheTextAsAComponent) { EXPECT_EQ(ReadColourEdit(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Texts, ColourEditTest,
                         testing::Values(EditCase{"128", {128, "128"}}, EditCase{"300", {255, "255"}},
                                         EditCase{"", {0, "0"}}, EditCase{" 12 ", {12, "12"}},
                                         EditCase{"0007", {7, "7"}}, EditCase{"255", {255, "255"}},
                                         EditCase{"99999999999999999999", {255, "255"}},
                                         EditCase{"-5", {0, "0"}}, EditCase{"1e3", {1, "1"}},
                                         EditCase{"12a", {12, "12"}}, EditCase{"a12", {0, "0"}},
                                         EditCase{"300x", {255, "255"}}));

TEST(LightInfoRulesTest, ColourEditsAndPicksTurnSevenColourOff) {
  LIGHT_INFO info;
  info.mode = 3;
  info.multiColor = 1;
  info.previousMode = 9;
  const LIGHT_INFO picked = WithPickedColour(info, 0xFF123456);
  EXPECT_EQ(picked.red, 0x12);
  EXPECT_EQ(picked.green, 0x34);
  EXPECT_EQ(picked.blue, 0x56);
  EXPECT_EQ(picked.multiColor, 0);
  EXPECT_EQ(picked.mode, 3);
  EXPECT_EQ(picked.previousMode, 9);
  EXPECT_EQ(ColourOf(picked), 0xFF123456u);

  const LIGHT_INFO green = WithColourComponent(info, ColourComponent::Green, ReadColourEdit("300").value);
  EXPECT_EQ(green.green, 255);
  EXPECT_EQ(green.multiColor, 0);
  EXPECT_EQ(green.red, 0);
}

TEST(LightInfoRulesTest, LevelsAreClampedAndIndexesMustFitAByte) {
  const LIGHT_INFO info;
  EXPECT_EQ(WithBrightness(info, 7).brightness, 4);
  EXPECT_EQ(WithSpeed(info, -2).speed, 0);
  EXPECT_EQ(WithSpeed(info, 2).speed, 2);
  EXPECT_EQ(WithDirection(info, true).effectOption, 1);
  EXPECT_EQ(WithDirection(WithDirection(info, true), false).effectOption, 0);
  EXPECT_EQ(WithMultiColour(info, true).multiColor, 1);
  EXPECT_EQ(WithMode(info, 12)->mode, 12);
  EXPECT_EQ(WithMode(info, 256), std::nullopt);
  EXPECT_EQ(WithMode(info, -1), std::nullopt);
  EXPECT_EQ(WithSubMode(info, 2)->zzccLedMode, 2);
  EXPECT_EQ(WithCustomGroup(info, 4)->customGroup, 4);
  EXPECT_EQ(WithCustomGroup(info, -1), std::nullopt);
}

// ---- the mode list -----------------------------------------------------------------

TEST(LightModeListTest, BuiltInModesThenDownloadedEffects) {
  const Json::Value names = profiles::LoadJsonDocument(ZINTOR_DATA_DIR "/DefaultData/default_light.json");
  const Json::Value config = *profiles::ParseJsonDocument(R"({"LightInfo": [
      [{"LightName": "keyboard effect", "Guid": "k"}],
      [{"LightName": "Aurora", "Guid": "/tmp/a"}, {"LightName": 5}, "junk"]]})");
  const LightModeList list = MakeLightModeList(names, config, 1);
  ASSERT_EQ(list.builtInCount, 12u);
  ASSERT_EQ(list.Count(), 15u);
  EXPECT_EQ(list.At(0)->name, "Steady");
  EXPECT_TRUE(list.At(0)->offered);
  EXPECT_FALSE(list.At(7)->offered);  // not offered, but keeps its place
  EXPECT_EQ(list.At(11)->value, 11);
  EXPECT_EQ(*list.At(12), (LightMode{"Aurora", true, 0, true, "/tmp/a"}));
  EXPECT_EQ(*list.At(13), (LightMode{"", true, 0, true, ""}));  // wrong types read as absent
  EXPECT_EQ(list.DownloadedModeIndex(0), 12);
  EXPECT_EQ(list.DownloadedModeIndex(3), -1);
  EXPECT_EQ(list.At(15), nullptr);
  EXPECT_EQ(list.At(-1), nullptr);

  // Without a configuration there are only the built-in modes; without
  // either document there are none.
  EXPECT_EQ(MakeLightModeList(names, Json::Value(), 1).Count(), 12u);
  EXPECT_EQ(MakeLightModeList(Json::Value(), Json::Value(), 1).Count(), 0u);
  EXPECT_EQ(MakeLightModeList(names, config, 7).Count(), 0u);
}

}  // namespace
}  // namespace zintor::lighting
