// A wall gun of the last elevator: fires a flash bullet across the shaft
// once a second, from the start or only while the boss points at its side.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y, w, h = the gun; parameter 1 = waits for the boss's side
// signal (StageSignals[4]: above 0.5 the right side, below -0.5 the left).
class FlashCannonTask : public Character {
public:
    FlashCannonTask(const MapObject& record, MapData* map);
    void Update() override;

    uint8_t waits = 0;
    uint8_t active = 0;
};

}  // namespace brennic
