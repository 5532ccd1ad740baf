// The moving platform: it slides sideways, turns at any tile that is not
// empty, and carries the player whose feet are inside it.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The lift's slot (params): its speed, which the player it carries takes.
enum LiftSlot : int { kLiftSpeed = 1 };

void InitLift(GameObject& obj);
void UpdateLift(GameObject& obj);

}  // namespace morvane
