// The final boss's big bullet: it grows at the mouth for 20 frames (and
// cannot be hit meanwhile), then sets off once toward the player. It takes
// 50 hits and bursts when destroyed or when the boss is defeated.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// (x, y) is the bullet's centre; `speedX`, `speedY` = velocity.
class SapiensBigBulletTask : public Character {
public:
    SapiensBigBulletTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t previousLife = 50;
    uint8_t damage = 0;  // life lost since the previous update
    double scale = 0.0;
    uint8_t launched = 0;  // aimed at the player once
};

}  // namespace brennic
