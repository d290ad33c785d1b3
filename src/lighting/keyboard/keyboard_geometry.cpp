#include "lighting/keyboard/keyboard_geometry.h"

namespace zintor::lighting::keyboard {
namespace {

constexpr uint8_t N = kNoKey;

// Appends keys to a table being built, counting up or down inclusively.
template <size_t Size>
struct Builder {
  std::array<uint8_t, Size> table{};
  size_t at = 0;
  constexpr Builder() { table.fill(N); }
  constexpr void Add(uint8_t key) { table[at++] = key; }
  constexpr void Run(int from, int to) {
    const int step = from <= to ? 1 : -1;
    for (int k = from;; k += step) {
      Add(uint8_t(k));
      if (k == to) break;
    }
  }
  constexpr void Repeat(uint8_t key, size_t count) {
    for (size_t i = 0; i < count; ++i) Add(key);
  }
};

constexpr std::array<uint8_t, kKeyOrderSize> MakeKeyOrder() {
  Builder<kKeyOrderSize> b;
  b.Run(15, 0);
  for (uint8_t k : {21, 42, 63, 84}) b.Add(k);
  b.Run(105, 109);
  b.Add(125);
  b.Run(110, 119);
  b.Run(41, 22);
  for (uint8_t k : {43, 64, 102}) b.Add(k);
  b.Run(85, 99);
  b.Add(78);
  b.Add(61);
  b.Run(60, 44);
  b.Run(65, 74);
  for (uint8_t k : {62, 75, 76, 77}) b.Add(k);
  return b.table;  // the rest stays kNoKey
}

constexpr std::array<uint8_t, kSnakeLength> MakeSnake() {
  Builder<kSnakeLength> b;
  b.Run(0, 15);
  b.Run(17, 20);
  b.Run(41, 21);
  b.Run(42, 61);
  b.Add(119);
  b.Run(78, 75);
  b.Add(N);
  b.Run(74, 63);
  b.Add(84);
  b.Add(N);
  b.Run(85, 99);
  b.Run(118, 105);
  b.Repeat(N, 16);
  b.Repeat(0, 44);  // the trail rests on key 0 before it starts again
  return b.table;
}

}  // namespace

const KeyGrid kKeyGrid = {{
    {N, N, 0, 1, 2, 3, 4, 18, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, N, N, N, N},
    {120, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 101, 35, 36, 37, 38, 39, 40, 41},
    {121, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 103, 56, 57, 58, 59, 60, 61, 16},
    {122, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 62, 75, 79, 82, 83, 17, 76, 77, 78, 119},
    {123, 84, 102, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 100, 19, 95, 80, 96, 81, 97, 98, 99, 118},
    {124, 105, 106, 20, 107, 126, 127, 108, 128, 129, 109, 125, 110, 111, 130, 112, 113, 114, 115, 116, 104, 117, 131},
}};

const std::array<std::array<uint8_t, kRingSize>, kRingCount> kRings = {{
    {51, N, N, N, N, N, N, N, N, N, N, N},
    {30, 50, 71, 72, 52, 31, N, N, N, N, N, N},
    {8, 29, 49, 70, 91, 92, 93, 73, 53, 32, N, N},
    {7, 28, 48, 69, 90, 109, 94, 74, 54, 33, 9, 62},
    {6, 27, 47, 68, 89, 110, 95, 75, 55, 34, 10, 11},
    {5, 26, 46, 67, 88, 108, 111, 112, 56, 35, 12, 125},
    {4, 25, 45, 66, 87, 113, 96, 57, 36, 13, N, N},
    {3, 24, 44, 65, 86, 114, 115, 58, 37, 15, 14, N},
    {2, 23, 43, 64, 85, 107, 97, 76, 59, 38, N, N},
    {1, 22, 42, 63, 84, 106, 116, 98, 77, 60, 39, 102},
    {0, 21, 105, 117, 99, 78, 61, 40, N, N, N, N},
    {118, 119, 41, N, N, N, N, N, N, N, N, N},
}};

const std::array<uint8_t, kKeyOrderSize> kKeyOrder = MakeKeyOrder();
const std::array<uint8_t, kSnakeLength> kSnakeOrder = MakeSnake();

std::optional<GridCell> CellOfKey(size_t key) {
  if (key >= kKeyCount) return std::nullopt;
  for (size_t c = 0; c < kGridColumns; ++c) {
    for (size_t r = 0; r < kGridRows; ++r) {
      if (kKeyGrid[r][c] == key) return GridCell{uint8_t(c), uint8_t(r)};
    }
  }
  return std::nullopt;
}

uint8_t KeyAt(int column, int row) {
  if (column < 0 || row < 0 || size_t(column) >= kGridColumns || size_t(row) >= kGridRows) return kNoKey;
  return kKeyGrid[size_t(row)][size_t(column)];
}

namespace {
constexpr std::array<bool, kKeyCount> MakeOrderedKeys() {
  std::array<bool, kKeyCount> ordered{};
  for (uint8_t key : MakeKeyOrder()) {
    if (key != N) ordered[key] = true;
  }
  return ordered;
}
constexpr std::array<bool, kKeyCount> kOrderedKeys = MakeOrderedKeys();
}  // namespace

bool InKeyOrder(size_t key) { return key < kKeyCount && kOrderedKeys[key]; }

namespace {

// The keys of rows [firstRow, firstRow + 3) in columns [from, from + 4),
// clipped to the grid.
std::array<uint8_t, kPathStepSize> BlockOf(int from, int firstRow) {
  std::array<uint8_t, kPathStepSize> keys;
  keys.fill(N);
  size_t at = 0;
  for (int c = from; c < from + 4; ++c) {
    for (int r = firstRow; r < firstRow + 3; ++r) keys[at++] = KeyAt(c, r);
  }
  return keys;
}

std::array<std::array<uint8_t, kPathStepSize>, kPathSteps> MakePath() {
  std::array<std::array<uint8_t, kPathStepSize>, kPathSteps> path{};
  constexpr int kHalf = int(kPathSteps / 2);
  for (int s = 0; s < kHalf; ++s) {
    path[size_t(s)] = BlockOf(s - 3, 0);                   // rightwards along the top
    path[size_t(kHalf + s)] = BlockOf(kHalf - 4 - s, 3);  // leftwards along the bottom
  }
  return path;
}

// Line i: the six keys of grid column i + 1, top to bottom.
std::array<std::array<uint8_t, kScriptLineSize>, kScriptLines> MakeScriptLines() {
  std::array<std::array<uint8_t, kScriptLineSize>, kScriptLines> lines{};
  for (size_t i = 0; i < kScriptLines; ++i) {
    for (size_t r = 0; r < kGridRows; ++r) lines[i][r] = kKeyGrid[r][i + 1];
  }
  return lines;
}

// Pair i: a key of the upper letter row from the left and one of the lower
// letter row from the right, closing in on the middle.
std::array<std::array<uint8_t, 2>, kScriptPairs> MakeScriptPairs() {
  std::array<std::array<uint8_t, 2>, kScriptPairs> pairs{};
  for (size_t i = 0; i < kScriptPairs; ++i) pairs[i] = {kKeyGrid[2][i], kKeyGrid[4][kGridColumns - 1 - i]};
  return pairs;
}

// The first 104 keys of the grid below the function row, row by row.
std::array<uint8_t, kSparkleKeyCount> MakeSparkleKeys() {
  std::array<uint8_t, kSparkleKeyCount> keys{};
  size_t at = 0;
  for (size_t r = 1; r < kGridRows && at < keys.size(); ++r) {
    for (size_t c = 0; c < kGridColumns && at < keys.size(); ++c) {
      if (kKeyGrid[r][c] != N) keys[at++] = kKeyGrid[r][c];
    }
  }
  return keys;
}

// Levels staggered along the diagonals, so that the pulses roll across the
// board from the top left.
std::array<std::array<uint8_t, kGridColumns>, kGridRows> MakePulseStarts() {
  std::array<std::array<uint8_t, kGridColumns>, kGridRows> starts{};
  for (size_t r = 0; r < kGridRows; ++r) {
    for (size_t c = 0; c < kGridColumns; ++c) starts[r][c] = uint8_t((192 - (8 * c + 24 * r) % 192) % 192);
  }
  return starts;
}

}  // namespace

const std::array<std::array<uint8_t, kPathStepSize>, kPathSteps> kPath = MakePath();
const std::array<std::array<uint8_t, kScriptLineSize>, kScriptLines> kScriptLinesTable = MakeScriptLines();
const std::array<std::array<uint8_t, 2>, kScriptPairs> kScriptPairsTable = MakeScriptPairs();
const std::array<uint8_t, kSparkleKeyCount> kSparkleKeys = MakeSparkleKeys();
const std::array<std::array<uint8_t, kGridColumns>, kGridRows> kPulseStartLevels = MakePulseStarts();

}  // namespace zintor::lighting::keyboard
