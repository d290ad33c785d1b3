#pragma once
// The diagonal fronts of the ripples: cells of the key grid that move one
// step a time, each of the four bitmaps in its own direction.

#include <cstddef>
#include <random>

#include "lighting/keyboard/keyboard_effect_state.h"

namespace zintor::lighting::keyboard {

// Starts a ripple at `key`'s cell in all four fronts; a key off the grid
// starts none.
void StartRipple(Fronts& fronts, size_t key);
// Sets bit `row` of `column` in all four fronts (rows 6 and 7 lie off the
// grid and still move).
void SeedCell(Fronts& fronts, size_t column, unsigned row);
// Moves every front one step along its diagonal; cells leaving the grid are
// lost.
void AdvanceFronts(Fronts& fronts);
// Every key under a front gets level 255 and, with `multiColour`, a random
// rainbow entry.
void SeedFromFronts(KeyboardEffectState& state, bool multiColour, std::minstd_rand& random);
void ClearFronts(Fronts& fronts);
bool AnyFront(const Fronts& fronts);
// Whether a front covers the cell.
bool FrontAt(const Fronts& fronts, size_t column, unsigned row);

}  // namespace zintor::lighting::keyboard
