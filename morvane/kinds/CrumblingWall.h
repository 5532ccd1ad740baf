// The block that bars the fifth boss's arena: once the crawling starts it
// stops hurting, vanishes, and its tiles break away one every 5 frames
// (columns 14 and 15 of rows 9 to 12 of the 20-tile-wide arena), each with
// an explosion on the tile's centre.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The wall's slot (params): the frames it has counted.
enum CrumblingWallSlot : int { kWallTimer = 1 };

void InitCrumblingWall(GameObject& obj);
void UpdateCrumblingWall(GameObject& obj);

}  // namespace morvane
