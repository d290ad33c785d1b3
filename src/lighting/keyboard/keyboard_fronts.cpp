#include "lighting/keyboard/keyboard_fronts.h"

#include "lighting/lighting_tables.h"

namespace zintor::lighting::keyboard {

void StartRipple(Fronts& fronts, size_t key) {
  if (const auto cell = CellOfKey(key)) SeedCell(fronts, cell->column, cell->row);
}

void SeedCell(Fronts& fronts, size_t column, unsigned row) {
  if (column >= kGridColumns || row > 7) return;
  for (auto& front : fronts) front[column] = uint8_t(front[column] | 1u << row);
}

// Shifting right moves a cell up a row, shifting left down a row. Each
// column passes its cells on to the next column before it moves them itself,
// so a cell spreads both sideways and up (or down): the front widens as it
// goes.
void AdvanceFronts(Fronts& fronts) {
  auto& a = fronts[kUpLeft];
  auto& b = fronts[kUpRight];
  auto& c = fronts[kDownRight];
  auto& d = fronts[kDownLeft];
  a[0] = uint8_t(a[0] >> 1);
  for (size_t col = 1; col < kGridColumns; ++col) {
    d[col - 1] = uint8_t(d[col - 1] << 1);
    a[col - 1] = uint8_t(a[col - 1] | a[col]);
    a[col] = uint8_t(a[col] >> 1);
    d[col - 1] = uint8_t(d[col - 1] | d[col]);
  }
  d[kGridColumns - 1] = uint8_t(d[kGridColumns - 1] << 1);
  b[kGridColumns - 1] = uint8_t(b[kGridColumns - 1] >> 1);
  c[kGridColumns - 1] = uint8_t(c[kGridColumns - 1] << 1);
  for (size_t col = kGridColumns - 1; col-- > 0;) {
    b[col + 1] = uint8_t(b[col + 1] | b[col]);
    b[col] = uint8_t(b[col] >> 1);
    c[col + 1] = uint8_t(c[col + 1] | c[col]);
    c[col] = uint8_t(c[col] << 1);
  }
}

void SeedFromFronts(KeyboardEffectState& state, bool multiColour, std::minstd_rand& random) {
  for (size_t col = 0; col < kGridColumns; ++col) {
    const uint8_t any = uint8_t(state.fronts[0][col] | state.fronts[1][col] | state.fronts[2][col] |
                                state.fronts[3][col]);
    if (!any) continue;
    for (unsigned row = 0; row < kGridRows; ++row) {
      const uint8_t key = kKeyGrid[row][col];
      if (!(any & 1u << row) || key == kNoKey) continue;
      state.keyLevels[key] = 255;
      if (multiColour) state.keyColourIndex[key] = uint8_t(random() % kRainbowSize);
    }
  }
}

void ClearFronts(Fronts& fronts) {
  for (auto& front : fronts) front.fill(0);
}

bool AnyFront(const Fronts& fronts) {
  for (const auto& front : fronts) {
    for (uint8_t column : front) {
      if (column) return true;
    }
  }
  return false;
}

bool FrontAt(const Fronts& fronts, size_t column, unsigned row) {
  if (column >= kGridColumns || row > 7) return false;
  for (const auto& front : fronts) {
    if (front[column] & 1u << row) return true;
  }
  return false;
}

}  // namespace zintor::lighting::keyboard
