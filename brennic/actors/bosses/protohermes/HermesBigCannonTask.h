// The serpent boss's big cannon ball: a glowing ball that flies straight at
// 6 px a frame and bursts into sparks when shot down.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// p = direction in degrees from straight up (0 up, 90 right); the position
// is the top-left of its 48 x 48 cell. `speedX`, `speedY` = velocity.
class HermesBigCannonTask : public Character {
public:
    HermesBigCannonTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t direction = 0;
};

}  // namespace brennic
