// The player's death: the body is thrown back, falls and lies down; three
// seconds later the stage restarts at its restart point, or, with no lives
// left, the game is over.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// How long the dying player lies before the restart or the game over.
constexpr int kDeathFrames = 180;

// The dying player's slots (params), which the tests read too.
enum DyingPlayerSlot : int { kDyingDrift = 3, kDyingSpeedY = 4, kDyingAge = 5 };

void InitDyingPlayer(GameObject& obj);
void UpdateDyingPlayer(GameObject& obj);

}  // namespace morvane
