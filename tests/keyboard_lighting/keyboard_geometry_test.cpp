// The key grid and the routes over it: every key has one place, and the
// orders built from runs of key numbers hold the keys they should.
#include <gtest/gtest.h>

#include <set>

#include "lighting/keyboard/keyboard_geometry.h"

namespace zintor::lighting::keyboard {
namespace {

std::set<uint8_t> GridKeys() {
  std::set<uint8_t> keys;
  for (const auto& row : kKeyGrid) {
    for (uint8_t key : row) {
      if (key != kNoKey) keys.insert(key);
    }
  }
  return keys;
}

TEST(KeyboardGeometry, EveryKeyHasOnePlace) {
  size_t cells = 0;
  for (const auto& row : kKeyGrid) {
    for (uint8_t key : row) cells += key != kNoKey;
  }
  EXPECT_EQ(GridKeys().size(), cells) << "a key sits in two cells";
  EXPECT_EQ(CellOfKey(51), (GridCell{10, 2}));
  EXPECT_EQ(CellOfKey(131), (GridCell{22, 5}));
  EXPECT_EQ(CellOfKey(150), std::nullopt);
  EXPECT_EQ(CellOfKey(170), std::nullopt);
  EXPECT_EQ(KeyAt(-1, 0), kNoKey);
  EXPECT_EQ(KeyAt(0, 6), kNoKey);
  EXPECT_EQ(KeyAt(22, 2), 16);
}

TEST(KeyboardGeometry, KeyOrderRunsAndFills) {
  EXPECT_EQ(kKeyOrder[0], 15);
  EXPECT_EQ(kKeyOrder[15], 0);
  EXPECT_EQ(kKeyOrder[16], 21);
  EXPECT_EQ(kKeyOrder[25], 125);
  EXPECT_EQ(kKeyOrder[36], 41);
  EXPECT_EQ(kKeyOrder[106], 77);
  for (size_t i = 107; i < kKeyOrder.size(); ++i) EXPECT_EQ(kKeyOrder[i], kNoKey) << i;
  const std::set<uint8_t> distinct(kKeyOrder.begin(), kKeyOrder.begin() + 107);
  EXPECT_EQ(distinct.size(), 107u);
  EXPECT_TRUE(InKeyOrder(62));
  EXPECT_FALSE(InKeyOrder(120));
  EXPECT_FALSE(InKeyOrder(kNoKey));
}

TEST(KeyboardGeometry, SnakeOrderHasItsGapsAndRest) {
  EXPECT_EQ(kSnakeOrder[19], 20);
  EXPECT_EQ(kSnakeOrder[20], 41);
  EXPECT_EQ(kSnakeOrder[61], 119);
  EXPECT_EQ(kSnakeOrder[66], kNoKey);
  EXPECT_EQ(kSnakeOrder[79], 84);
  EXPECT_EQ(kSnakeOrder[80], kNoKey);
  EXPECT_EQ(kSnakeOrder[109], 105);
  for (size_t i = 110; i < 126; ++i) EXPECT_EQ(kSnakeOrder[i], kNoKey) << i;
  for (size_t i = 126; i < kSnakeLength; ++i) EXPECT_EQ(kSnakeOrder[i], 0) << i;
}

TEST(KeyboardGeometry, PathAndSparkleKeysLieOnTheGrid) {
  const std::set<uint8_t> grid = GridKeys();
  std::set<uint8_t> swept;
  for (const auto& step : kPath) {
    for (uint8_t key : step) {
      if (key == kNoKey) continue;
      EXPECT_TRUE(grid.count(key)) << int(key);
      swept.insert(key);
    }
  }
  EXPECT_EQ(swept, grid) << "the path's loop passes over every key";
  const std::set<uint8_t> sparkle(kSparkleKeys.begin(), kSparkleKeys.end());
  EXPECT_EQ(sparkle.size(), kSparkleKeyCount);
  for (uint8_t key : sparkle) EXPECT_TRUE(grid.count(key)) << int(key);
}

}  // namespace
}  // namespace zintor::lighting::keyboard
