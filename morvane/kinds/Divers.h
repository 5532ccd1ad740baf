// The diver hides until the player comes near, shows itself for half a
// second, then swoops down towards the player's side and climbs away over
// the top of the screen.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The diver's slots (params), which the tests read too.
enum DiverSlot : int { kDiverState = 0, kDiverTimer = 1, kDiverSpeedX = 3, kDiverSpeedY = 4 };
enum DiverState : int { kDiverHidden = 0, kDiverShowing = 1, kDiverDiving = 2 };

void InitDiver(GameObject& obj);
void UpdateDiver(GameObject& obj);

}  // namespace morvane
