// The shutter of the second elevator shaft: closes above the platform when
// the descent starts and opens at the bottom when the tracers are beaten.
// Owned and updated by Elevator2Task.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `height` is the shutter's height, 0 (open) to 64 (closed).
class Elev2ShatterTask : public Character {
public:
    Elev2ShatterTask(const MapObject& record, MapData* map);
    void Update() override;
    // height / 4 rows of 8 x 4 strips across its 32-pixel width.
    void Draw() override;

    uint8_t closing = 0;  // 1 grows to 64, 0 shrinks to 0
};

}  // namespace brennic
