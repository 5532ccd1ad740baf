// An invisible source of a rising chain of explosions, one every 9 frames.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

class ExplodeUpTask : public Character {
public:
    // count explosions at (x, y + 8). A count of 0 or less never runs out:
    // such a chain lasts until the camera passes it.
    ExplodeUpTask(int32_t count, MapData* map, int32_t x, int32_t y);
    // From an area record: the count is its parameter.
    ExplodeUpTask(const MapObject& record, MapData* map);
    void Update() override;

    int32_t count = 0;
};

}  // namespace brennic
