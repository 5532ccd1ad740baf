// The 32 x 32 explosion: six cells, then gone. The parameter picks its layer
// and, from 29 up, a direction and speed (see the constructor).
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class ExplodeTask : public Character {
public:
    // p 0 (or below): layer 15; 1..28: layer p; 29 and up: layer 7 moving
    // p degrees from straight up at speed 2 (p < 720), 3 (< 1080) or 4.
    // Without a direction it drifts by whole pixels in a random direction.
    ExplodeTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
};

}  // namespace brennic
