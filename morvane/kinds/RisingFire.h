// The burning wall at the bottom of the fifth boss's tall room: it takes
// the view over, climbs the room with it and kills the player it catches;
// once the view is at the top and the room is empty it brings in the
// crawler, and it sinks away when the crawler dies. Its own picture.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The fire's slots (params), which the tests read too: the frames since it
// was made and whether it has brought in the crawler (1).
enum RisingFireSlot : int { kFireTimer = 1, kFireBossArrived = 6 };

void InitRisingFire(GameObject& obj);
void UpdateRisingFire(GameObject& obj);

}  // namespace morvane
