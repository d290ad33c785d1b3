#pragma once
// Where the keyboard's 170 logical keys sit for its lighting effects: a grid
// of 23 columns by 6 rows (row 0 the function row), the rings around the
// centre key, and the orders and paths the effects walk. These tables are the
// one place that maps a logical key to its place on the keyboard; the page
// that draws the keyboard and the simulated keyboard read them from here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zintor::lighting::keyboard {

inline constexpr size_t kKeyCount = 170;
// A cell or position that holds no key.
inline constexpr uint8_t kNoKey = 170;

inline constexpr size_t kGridColumns = 23;
inline constexpr size_t kGridRows = 6;

using KeyGrid = std::array<std::array<uint8_t, kGridColumns>, kGridRows>;
// kKeyGrid[row][column]: the logical key at that cell.
extern const KeyGrid kKeyGrid;

struct GridCell {
  uint8_t column = 0;
  uint8_t row = 0;
  friend constexpr bool operator==(const GridCell&, const GridCell&) = default;
};
// The first cell holding `key`, searching column by column and row by row
// within a column; nothing for a key off the grid.
std::optional<GridCell> CellOfKey(size_t key);
// The key at a cell; kNoKey outside the grid.
uint8_t KeyAt(int column, int row);
// Calls fn(key, column, row) for every cell holding a key, row by row.
template <typename Fn>
void ForEachGridKey(Fn&& fn) {
  for (size_t r = 0; r < kGridRows; ++r) {
    for (size_t c = 0; c < kGridColumns; ++c) {
      if (kKeyGrid[r][c] != kNoKey) fn(kKeyGrid[r][c], c, r);
    }
  }
}

// Rings of keys around key 51, the centre of the key block (kNoKey fills).
inline constexpr size_t kRingCount = 12;
inline constexpr size_t kRingSize = 12;
extern const std::array<std::array<uint8_t, kRingSize>, kRingCount> kRings;

// The order the key-order wave runs along (kNoKey fills the end).
inline constexpr size_t kKeyOrderSize = 126;
extern const std::array<uint8_t, kKeyOrderSize> kKeyOrder;
bool InKeyOrder(size_t key);

// The trail's route, one key a position (kNoKey: a position that lights none).
inline constexpr size_t kSnakeLength = 170;
extern const std::array<uint8_t, kSnakeLength> kSnakeOrder;

// The path sweep's loop: right along the upper half of the key block, back
// left along the lower half, up to 12 keys a step.
inline constexpr size_t kPathSteps = 52;
inline constexpr size_t kPathStepSize = 12;
extern const std::array<std::array<uint8_t, kPathStepSize>, kPathSteps> kPath;

// The scripted show: lines of six keys lit one after the other, then pairs.
inline constexpr size_t kScriptLines = 20;
inline constexpr size_t kScriptLineSize = 6;
extern const std::array<std::array<uint8_t, kScriptLineSize>, kScriptLines> kScriptLinesTable;
inline constexpr size_t kScriptPairs = 16;
extern const std::array<std::array<uint8_t, 2>, kScriptPairs> kScriptPairsTable;

// The keys the sparkle picks from.
inline constexpr size_t kSparkleKeyCount = 104;
extern const std::array<uint8_t, kSparkleKeyCount> kSparkleKeys;

// Start levels of the random pulses, per grid cell.
extern const std::array<std::array<uint8_t, kGridColumns>, kGridRows> kPulseStartLevels;

}  // namespace zintor::lighting::keyboard
