// The diver hides until the player comes near, shows itself for half a
// second, then swoops down towards the player's side and climbs away over
// the top of the screen.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitDiver(GameObject& obj);
void UpdateDiver(GameObject& obj);

}  // namespace morvane
