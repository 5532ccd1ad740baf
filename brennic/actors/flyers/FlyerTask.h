// A jet that dashes in, brakes to a stop, fires a splitting shot and
// climbs away to the right.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// `param` = x speed, `value` = y speed.
class FlyerTask : public Character {
public:
    FlyerTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    uint8_t state = 0;   // 0 braking, 1 aiming, 2 leaving
    uint8_t muzzle = 0;  // the muzzle flash shows
};

}  // namespace brennic
