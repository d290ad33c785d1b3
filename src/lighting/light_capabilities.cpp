#include "lighting/light_capabilities.h"

#include <climits>
#include <initializer_list>
#include <span>

#include "lighting/lighting_kind.h"

namespace zintor::lighting {
namespace {

using P = PartRule;
constexpr P K{};                           // unchanged
constexpr P S{Switch::On, Switch::Keep};   // shown
constexpr P H{Switch::Off, Switch::Keep};  // hidden
constexpr P E{Switch::Keep, Switch::On};   // enabled
constexpr P D{Switch::Keep, Switch::Off};  // disabled
constexpr P EH{Switch::Off, Switch::On};   // enabled, hidden
constexpr P DH{Switch::Off, Switch::Off};  // disabled, hidden

// Mode indexes first..last; up to four runs per row.
struct ModeRun {
  int first;
  int last;
};
struct ModeSet {
  std::array<ModeRun, 4> runs{};
  size_t count = 0;
  constexpr ModeSet(std::initializer_list<ModeRun> list) {
    for (const ModeRun& run : list) runs[count++] = run;
  }
  constexpr bool Has(int mode) const {
    for (size_t i = 0; i < count; ++i) {
      if (mode >= runs[i].first && mode <= runs[i].last) return true;
    }
    return false;
  }
};
constexpr int kAbove = INT_MAX;  // "and above"

constexpr DirectionLabels kRightLeft{"light_set_right_to_left_text", "light_set_left_to_right_text"};
constexpr DirectionLabels kClockwise{"light_set_clockwise_text", "light_set_anticlockwise_text"};
constexpr DirectionLabels kDownUp{"light_set_down_to_up_text", "light_set_up_to_down_text"};
constexpr DirectionLabels kUpDown{"light_set_up_to_down_text", "light_set_down_to_up_text"};
constexpr DirectionLabels kOutsideInside{"light_set_outside_to_inside_text", "light_set_inside_to_outside_text"};

// Parts a row changes beyond its family's columns.
struct Extras {
  P customArea = K;
  P subModeCombo = K;
  P colourArea = K;
  P audioCombo = K;
  std::optional<int> colourPage{};
  bool sameMode = false;
  std::optional<DirectionLabels> labels{};
};

struct Row {
  ModeSet modes;
  CapabilityPlan plan;
};

constexpr void Put(CapabilityPlan& plan, LightPart part, P rule) { plan.parts[size_t(part)] = rule; }

constexpr CapabilityPlan PlanOf(const Extras& x) {
  CapabilityPlan plan;
  Put(plan, LightPart::CustomArea, x.customArea);
  Put(plan, LightPart::SubModeCombo, x.subModeCombo);
  Put(plan, LightPart::ColourArea, x.colourArea);
  Put(plan, LightPart::AudioCombo, x.audioCombo);
  plan.colourPage = x.colourPage;
  plan.sameMode = x.sameMode;
  plan.labels = x.labels;
  return plan;
}

// Keyboard, mouse pad, headset and kind 5: seven-colour option, colour edits,
// palette, brightness, speed, direction.
constexpr Row Enabling(ModeSet modes, P seven, P edits, P palette, P bright, P speed, P direction, Extras x = {}) {
  CapabilityPlan plan = PlanOf(x);
  Put(plan, LightPart::SevenColour, seven);
  Put(plan, LightPart::ColourEdits, edits);
  Put(plan, LightPart::Palette, palette);
  Put(plan, LightPart::Brightness, bright);
  Put(plan, LightPart::Speed, speed);
  Put(plan, LightPart::Direction, direction);
  return {modes, plan};
}

// Mouse: colour edits and palette together, the colour-edit row, brightness, speed.
constexpr Row Showing(ModeSet modes, P colour, P rgbRow, P bright, P speed, Extras x = {}) {
  CapabilityPlan plan = PlanOf(x);
  Put(plan, LightPart::ColourEdits, colour);
  Put(plan, LightPart::Palette, colour);
  Put(plan, LightPart::RgbRow, rgbRow);
  Put(plan, LightPart::Brightness, bright);
  Put(plan, LightPart::Speed, speed);
  return {modes, plan};
}

constexpr CapabilityPlan Before(std::initializer_list<std::pair<LightPart, P>> parts, std::optional<int> page,
                                std::optional<DirectionLabels> labels) {
  CapabilityPlan plan;
  for (const auto& [part, rule] : parts) Put(plan, part, rule);
  plan.colourPage = page;
  plan.labels = labels;
  return plan;
}

// ---- mouse (parts shown or hidden) -----------------------------------------------

constexpr CapabilityPlan kMouseBefore = Before(
    {{LightPart::EffectArea, S}, {LightPart::AudioCombo, H}, {LightPart::Speed, S}}, kColourPage, std::nullopt);

constexpr Row kMouseRows[] = {
    //       modes                         colour rgbRow bright speed
    Showing({{0, 0}},                      S,     S,     S,     H),
    Showing({{1, 1}, {9, 9}},              S,     S,     S,     S),
    Showing({{2, 5}},                      H,     H,     S,     S),
    Showing({{6, 6}},                      H,     H,     H,     H),
    Showing({{8, 8}},                      S,     K,     S,     S),
    Showing({{10, 10}},                    H,     K,     S,     S),
    Showing({{11, 11}},                    S,     K,     S,     H, {.audioCombo = S, .colourPage = kAudioColourPage}),
    Showing({{7, 7}, {12, kAbove}},        H,     K,     H,     H),
};

// ---- keyboard (parts enabled or disabled unless said otherwise) -------------------

constexpr CapabilityPlan kKeyboardBefore = Before(
    {{LightPart::EffectArea, E},
     {LightPart::CustomArea, H},
     {LightPart::Direction, E},
     {LightPart::Speed, S},
     {LightPart::SubModeCombo, H},
     {LightPart::ColourArea, E},
     {LightPart::AudioCombo, H}},
    kColourPage, kRightLeft);

constexpr Row kKeyboardRows[] = {
    //        modes                               seven edits palette bright speed direction
    Enabling({{1, 2}},                            E,    E,    E,      E,     E,    E),
    Enabling({{3, 3}, {24, 24}},                  E,    E,    E,      E,     E,    E, {.labels = kClockwise}),
    Enabling({{4, 4}},                            D,    D,    D,      E,     E,    D, {.colourArea = D, .sameMode = true}),
    Enabling({{5, 5}, {23, 23}},                  E,    E,    E,      E,     E,    D, {.sameMode = true}),
    Enabling({{6, 6}},                            E,    E,    E,      E,     D,    D, {.sameMode = true}),
    Enabling({{7, 10}, {13, 15}, {22, 22}, {25, 25}}, E, E,  E,      E,     E,    D),
    Enabling({{16, 16}},                          E,    E,    E,      E,     D,    D),
    Enabling({{11, 11}, {26, 26}},                D,    D,    D,      E,     E,    D, {.colourArea = D}),
    Enabling({{12, 12}},                          D,    D,    D,      E,     E,    E, {.labels = kDownUp}),
    Enabling({{17, 17}},                          D,    D,    D,      E,     EH,   D, {.subModeCombo = S, .colourArea = D}),
    Enabling({{18, 18}},                          D,    D,    D,      E,     D,    E, {.colourArea = D, .labels = kOutsideInside}),
    Enabling({{20, 20}},                          D,    E,    E,      E,     DH,   D, {.customArea = S}),
    Enabling({{21, 21}},                          E,    E,    E,      E,     E,    E, {.labels = kUpDown}),
    Enabling({{27, 27}},                          D,    D,    D,      E,     E,    D),
    Enabling({{28, 28}},                          D,    D,    D,      D,     D,    D, {.sameMode = true}),
    Enabling({{29, 29}},                          E,    E,    E,      E,     DH,   E, {.audioCombo = S, .colourPage = kAudioColourPage}),
    Enabling({{30, 30}},                          D,    D,    D,      E,     D,    D, {.colourArea = D}),
    Enabling({{0, 0}, {19, 19}, {31, kAbove}},    D,    D,    D,      D,     D,    D),
};

// ---- mouse pad and headset (enabled or disabled) -----------------------------------

constexpr CapabilityPlan kPadBefore =
    Before({{LightPart::EffectArea, E}, {LightPart::Direction, E}}, std::nullopt, std::nullopt);

constexpr Row kPadRows[] = {
    //        modes              seven edits palette bright speed direction
    Enabling({{0, 0}},           E,    E,    E,      E,     E,    E),
    Enabling({{1, 1}},           D,    D,    D,      E,     E,    D, {.sameMode = true}),
    Enabling({{2, 2}, {4, 4}},   E,    E,    E,      E,     E,    D, {.sameMode = true}),
    Enabling({{3, 3}},           D,    E,    E,      E,     D,    D, {.sameMode = true}),
    Enabling({{8, 8}},           D,    D,    D,      D,     D,    D, {.sameMode = true}),
    Enabling({{0, kAbove}},      D,    D,    D,      D,     D,    D),
};

// ---- kind 5 ------------------------------------------------------------------------

constexpr CapabilityPlan kKind5Before = Before({{LightPart::EffectArea, E}}, std::nullopt, std::nullopt);

constexpr Row kKind5Rows[] = {
    //        modes                    seven edits palette bright speed direction
    Enabling({{0, 0}, {2, 3}},         E,    E,    E,      E,     E,    E),
    Enabling({{1, 1}},                 D,    E,    E,      E,     D,    E),
    Enabling({{4, 4}},                 D,    D,    D,      E,     E,    K),
    Enabling({{0, kAbove}},            D,    D,    D,      D,     D,    D),
};

struct FamilyRules {
  const CapabilityPlan* before;
  std::span<const Row> rows;
};

std::optional<FamilyRules> RulesOf(LightingFamily family) {
  switch (family) {
    case LightingFamily::Mouse: return FamilyRules{&kMouseBefore, kMouseRows};
    case LightingFamily::Keyboard: return FamilyRules{&kKeyboardBefore, kKeyboardRows};
    case LightingFamily::PadOrHeadset: return FamilyRules{&kPadBefore, kPadRows};
    case LightingFamily::Kind5: return FamilyRules{&kKind5Before, kKind5Rows};
    case LightingFamily::None: break;
  }
  return std::nullopt;
}

// A switch of `over` replaces the one below it; Keep lets it through.
Switch Over(Switch below, Switch over) { return over == Switch::Keep ? below : over; }

}  // namespace

CapabilityPlan CapabilitiesFor(int lightingKind, int modeIndex) {
  const std::optional<FamilyRules> rules = RulesOf(FamilyOfKind(lightingKind));
  if (!rules) return {};
  CapabilityPlan plan = *rules->before;
  for (const Row& row : rules->rows) {
    if (!row.modes.Has(modeIndex)) continue;
    for (size_t i = 0; i < kLightPartCount; ++i) {
      plan.parts[i].shown = Over(plan.parts[i].shown, row.plan.parts[i].shown);
      plan.parts[i].enabled = Over(plan.parts[i].enabled, row.plan.parts[i].enabled);
    }
    if (row.plan.colourPage) plan.colourPage = row.plan.colourPage;
    if (row.plan.labels) plan.labels = row.plan.labels;
    plan.sameMode = row.plan.sameMode;
    break;
  }
  return plan;
}

}  // namespace zintor::lighting
