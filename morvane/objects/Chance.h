// The game's random numbers: a 32-bit linear congruential generator and the
// draws built on it.
#pragma once

#include <cstdint>

namespace morvane {

void SeedRandom(uint32_t seed);
// One generator step: 0 to 32767.
uint32_t RandomDraw();
// Two draws combined into a value in [0, 1).
double RandomUnit();
// 0 to n - 1 (n above 0; 0 is treated as 1).
uint16_t RandomBelow(uint16_t n);

// Eight steps (four x, four y) that move from (x1, y1) towards (x2, y2) at
// about `speed` per frame. Each step subtracts only the step before it, so
// the steps of vx = 1.5 are 1, 2, 2, 4. Nothing is written when the points
// are equal.
// An object aimed with it keeps the steps in its slots (params): the x steps
// from kAimStepsX, the y steps from kAimStepsY, and the step it takes next
// in kAimStep.
enum AimSlot : int { kAimStepsX = 0, kAimStepsY = 4, kAimStep = 8 };
void AimAt(int16_t x1, int16_t y1, int16_t x2, int16_t y2, double speed, int32_t out[8]);

}  // namespace morvane
