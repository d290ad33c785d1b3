// The key presses the reactive effects answer: the ripple's start, the hold
// fade's events and the neighbour glow.
#include <algorithm>
#include <cstdlib>

#include "lighting/keyboard/keyboard_effect_steps.h"
#include "lighting/keyboard/keyboard_fronts.h"
#include "lighting/keyboard/keyboard_geometry.h"

namespace zintor::lighting::keyboard {
namespace {

constexpr uint8_t kPress = 1;
constexpr uint8_t kRelease = 2;

// How much a press raises a neighbour and a release lowers it, by where the
// neighbour lies.
struct Neighbour {
  int8_t columns;
  int8_t rows;
  uint8_t raise;
  uint8_t lower;
};
constexpr std::array<Neighbour, 12> kNeighbours = {{
    {-1, 0, 150, 15}, {1, 0, 150, 15}, {0, -1, 150, 15}, {0, 1, 150, 15},  // direct
    {-1, -1, 90, 90}, {1, -1, 90, 90}, {-1, 1, 90, 90},  {1, 1, 90, 90},   // diagonal
    {0, -2, 90, 90},  {0, 2, 90, 90},                                      // two rows away
    {-2, 0, 60, 90},  {2, 0, 60, 90},                                      // two columns away
}};

bool AreNeighbours(const GridCell& a, const GridCell& b) {
  const int dc = int(b.column) - int(a.column);
  const int dr = int(b.row) - int(a.row);
  return std::any_of(kNeighbours.begin(), kNeighbours.end(),
                     [&](const Neighbour& n) { return n.columns == dc && n.rows == dr; });
}

// Whether the cell lies next to a key still held down.
bool NextToPressed(const KeyboardEffectState& state, const GridCell& cell) {
  for (size_t k = 0; k < kKeyCount; ++k) {
    if (!state.pressed[k]) continue;
    const auto other = CellOfKey(k);
    if (other && AreNeighbours(*other, cell)) return true;
  }
  return false;
}

void NeighbourGlow(size_t key, uint8_t type, KeyboardEffectState& state) {
  const auto cell = CellOfKey(key);
  if (type == kPress) {
    state.pressed[key] = true;
    state.holdState[key] = kHoldPressed;
    state.keyLevels[key] = 255;
  } else {
    state.pressed[key] = false;
    if (!cell || !NextToPressed(state, *cell)) state.holdState[key] = kHoldReleased;
  }
  if (!cell) return;
  for (const Neighbour& n : kNeighbours) {
    const uint8_t other = KeyAt(cell->column + n.columns, cell->row + n.rows);
    if (other == kNoKey) continue;
    uint8_t& level = state.keyLevels[other];
    if (type == kPress) {
      state.holdState[other] = kHoldPressed;
      level = uint8_t(std::min(255, level + n.raise));
      continue;
    }
    // A key held down itself, or lit by another held key, stays lit.
    const GridCell otherCell = {uint8_t(cell->column + n.columns), uint8_t(cell->row + n.rows)};
    if (state.pressed[other] || NextToPressed(state, otherCell)) continue;
    state.holdState[other] = kHoldReleased;
    level = level > n.lower ? uint8_t(level - n.lower) : uint8_t(0);
  }
}

}  // namespace

void KeyEvent(KeyboardEffect effect, size_t key, uint8_t type, KeyboardEffectState& state, std::minstd_rand& random) {
  if (key >= kKeyCount || (type != kPress && type != kRelease)) return;
  switch (effect) {
    case KeyboardEffect::Ripple:
    case KeyboardEffect::ReactiveKeys:
      if (type == kPress) StartRipple(state.fronts, key);
      break;
    case KeyboardEffect::HoldFade:
      state.holdState[key] = type;
      state.keyLevels[key] = 255;
      state.keyColourIndex[key] = uint8_t(random() % kRainbowSize);
      break;
    case KeyboardEffect::NeighbourGlow: NeighbourGlow(key, type, state); break;
    default: break;
  }
}

}  // namespace zintor::lighting::keyboard
