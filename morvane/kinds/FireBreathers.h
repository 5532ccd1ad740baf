// The fire-breather looks for the player once a second; when the player
// comes near it winds up, then breathes a flame every third frame for three
// seconds. Its flames grow as they fly and reflect the player's attacks.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitFireBreather(GameObject& obj);
void UpdateFireBreather(GameObject& obj);
void InitFlame(GameObject& obj);
void UpdateFlame(GameObject& obj);

}  // namespace morvane
