// The fire-breather looks for the player once a second; when the player
// comes near it winds up, then breathes a flame every third frame for three
// seconds. Its flames grow as they fly and reflect the player's attacks.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too. A flame
// moves kFlameSpeedX a frame and grows with its age.
enum FireBreatherSlot : int { kBreatherState = 0, kBreatherTimer = 1, kBreatherBreath = 3 };
enum FireBreatherState : int { kBreatherIdle = 0, kBreatherWindingUp = 1, kBreatherBreathing = 2 };
enum FlameSlot : int { kFlameAge = 0, kFlameSpeedX = 1 };

void InitFireBreather(GameObject& obj);
void UpdateFireBreather(GameObject& obj);
void InitFlame(GameObject& obj);
void UpdateFlame(GameObject& obj);

}  // namespace morvane
