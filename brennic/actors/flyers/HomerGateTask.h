// A hatch in a wall that opens when the view comes near and then lets out a
// jet homer every 16 frames, headed toward the player's side.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y, w, h = the hatch; parameter = screen x at which it opens;
// 1000 or more selects the opening-door look (1000 less); 640 or more
// waits until the player has stepped 48 pixels away, then opens at 320.
class HomerGateTask : public Character {
public:
    HomerGateTask(const MapObject& record, MapData* map);
    void Update() override;

    MapObject homerRecord;
};

}  // namespace brennic
