// What the stage-start and restart screens both do when play begins in an
// area: create the player at the area's start and start the area's tune.
#pragma once

namespace brennic {

class MapData;

// A type-0 record (20 x 20) at the area's start camera + (150, 240), handed
// to the map-object factory.
void CreatePlayerAtAreaStart(MapData* map);
// Loop on, the current tune stopped and released, and the area's tune loaded
// and started unless BGM QUALITY is OFF.
void StartAreaTune(MapData* map);

}  // namespace brennic
