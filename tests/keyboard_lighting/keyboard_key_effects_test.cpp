// Key presses: the ripple and reactive keys, the hold fade and the neighbour
// glow, with the key-press effects of one mode leaving no trace in another.
#include <gtest/gtest.h>

#include "keyboard_test_util.h"
#include "lighting/keyboard/keyboard_geometry.h"

namespace zintor::lighting::keyboard {
namespace {

using test::KeyboardInfo;
using test::WhiteAt;

constexpr uint8_t kCentre = 51;  // column 10, row 2

class KeyEffects : public ::testing::Test {
 protected:
  void Start(uint8_t mode) { preview.SetEffect(KeyboardInfo({.mode = mode, .colour = test::kWhite})); }
  void Steps(int n) { test::StepTimes(preview, n, now); }
  uint8_t Intensity(size_t key) const { return preview.KeyColour(key).intensity; }
  size_t LitKeys() const {
    size_t lit = 0;
    for (size_t k = 0; k < kKeyCount; ++k) lit += Intensity(k) != 0;
    return lit;
  }

  KeyboardLightingPreview preview;
  uint64_t now = 0;
};

TEST_F(KeyEffects, ReactiveKeyLightsOnlyThePressedKeyThenDecays) {
  Start(9);
  preview.TriggerKeyEffect(kCentre, kKeyPressed);
  Steps(1);
  EXPECT_EQ(preview.KeyColour(kCentre), WhiteAt(215));
  EXPECT_EQ(LitKeys(), 1u);
  Steps(1);
  EXPECT_EQ(preview.KeyColour(kCentre), WhiteAt(175));
  EXPECT_EQ(LitKeys(), 1u);
  Steps(30);
  EXPECT_EQ(LitKeys(), 0u);
  EXPECT_EQ(preview.NextRoundDue(now), std::nullopt) << "a dark reactive picture needs no rounds";
}

TEST_F(KeyEffects, RippleSpreadsDiagonallyAndLeavesAtTheEdges) {
  Start(8);
  preview.TriggerKeyEffect(kCentre, kKeyPressed);
  Steps(1);
  EXPECT_EQ(preview.KeyColour(kCentre), WhiteAt(215));
  EXPECT_EQ(LitKeys(), 1u);
  // One step on the fronts cover the four cells beside the centre.
  Steps(1);
  for (uint8_t key : {KeyAt(9, 2), KeyAt(10, 1), KeyAt(11, 2), KeyAt(10, 3)})
    EXPECT_EQ(preview.KeyColour(key), WhiteAt(215)) << int(key);
  EXPECT_EQ(preview.KeyColour(kCentre), WhiteAt(175));
  EXPECT_EQ(Intensity(29), 0) << "the diagonal cell is two steps away";
  Steps(1);
  EXPECT_EQ(preview.KeyColour(29), WhiteAt(215));
  // The far corners are reached, then everything goes out.
  bool farCorner = false;
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    farCorner = farCorner || Intensity(KeyAt(22, 5)) != 0;
  }
  EXPECT_TRUE(farCorner);
  EXPECT_EQ(LitKeys(), 0u);
}

TEST_F(KeyEffects, PressesOffTheGridOrReleasesStartNoRipple) {
  Start(8);
  preview.TriggerKeyEffect(150, kKeyPressed);  // no cell
  preview.TriggerKeyEffect(kCentre, kKeyReleased);
  preview.TriggerKeyEffect(kCentre, 3);
  preview.TriggerKeyEffect(400, kKeyPressed);
  Steps(3);
  EXPECT_EQ(LitKeys(), 0u);
}

TEST_F(KeyEffects, PressesInOtherModesLeaveNoTrace) {
  Start(12);
  preview.TriggerKeyEffect(kCentre, kKeyPressed);
  // The same mode number again keeps the state: a press would have shown.
  Start(12);
  Start(9);
  Steps(1);
  EXPECT_EQ(LitKeys(), 0u);
}

TEST_F(KeyEffects, HoldFadeHoldsWhilePressedAndFadesAfter) {
  preview.SetEffect(KeyboardInfo({.mode = 7, .multiColour = 1}));
  preview.TriggerKeyEffect(5, kKeyPressed);
  Steps(3);
  const ZoneColour held = preview.KeyColour(5);
  EXPECT_EQ(held.intensity, 254);
  EXPECT_EQ(preview.NextRoundDue(now), std::nullopt) << "a held key at full light is still";
  preview.TriggerKeyEffect(5, kKeyReleased);
  Steps(1);
  EXPECT_EQ(preview.KeyColour(5).intensity, 250 * 255 / 256);
  Steps(50);
  EXPECT_EQ(preview.KeyColour(5).intensity, 0);
}

// Press the centre: the key at 255, direct neighbours +150, diagonal and
// two-rows-away ones +90, two-columns-away ones +60; then one step of the
// hold fade raises them all by 15.
TEST_F(KeyEffects, NeighbourGlowLightsTheCellsAround) {
  Start(25);
  preview.TriggerKeyEffect(kCentre, kKeyPressed);
  Steps(1);
  EXPECT_EQ(preview.KeyColour(kCentre), WhiteAt(255));
  EXPECT_EQ(preview.KeyColour(KeyAt(9, 2)), WhiteAt(165));   // direct
  EXPECT_EQ(preview.KeyColour(KeyAt(10, 3)), WhiteAt(165));  // direct
  EXPECT_EQ(preview.KeyColour(KeyAt(9, 1)), WhiteAt(105));   // diagonal
  EXPECT_EQ(preview.KeyColour(KeyAt(10, 0)), WhiteAt(105));  // two rows up
  EXPECT_EQ(preview.KeyColour(KeyAt(8, 2)), WhiteAt(75));    // two columns left
  EXPECT_EQ(Intensity(KeyAt(7, 2)), 0);
  EXPECT_EQ(Intensity(KeyAt(8, 1)), 0);
}

TEST_F(KeyEffects, NeighbourGlowKeepsWhatAnotherHeldKeyLights) {
  Start(25);
  const uint8_t right = KeyAt(11, 2);
  preview.TriggerKeyEffect(kCentre, kKeyPressed);
  preview.TriggerKeyEffect(right, kKeyPressed);
  Steps(20);  // everything around at full light
  preview.TriggerKeyEffect(kCentre, kKeyReleased);
  Steps(1);
  // The centre and (9, 2) lie next to the held key: they stay lit.
  EXPECT_EQ(preview.KeyColour(kCentre), WhiteAt(255));
  EXPECT_EQ(preview.KeyColour(KeyAt(9, 2)), WhiteAt(255));
  // (9, 1) is only the centre's neighbour: lowered by 90, then fading by 5.
  EXPECT_EQ(preview.KeyColour(KeyAt(9, 1)), WhiteAt(160));
  // (8, 2), two columns away: lowered by 90.
  EXPECT_EQ(preview.KeyColour(KeyAt(8, 2)), WhiteAt(255 - 90 - 5));
  preview.TriggerKeyEffect(right, kKeyReleased);
  Steps(60);
  EXPECT_EQ(LitKeys(), 0u);
}

}  // namespace
}  // namespace zintor::lighting::keyboard
