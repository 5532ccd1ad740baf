// The final boss's mouth charge: with a short duration it releases a big
// bullet every 18 frames; with a long one it glows, charges, and then
// streams white bullets that sweep back and forth across the player.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class SapiensWhiteBulletEffectTask : public Character {
public:
    SapiensWhiteBulletEffectTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t duration = 0;
    uint8_t mode = 0;         // 0 charge, 1 stream, 2 big bullets
    double angle = 180.0;     // stream direction, degrees clockwise from up
    double sweepSpeed = 0.0;  // degrees per frame
    uint8_t sweepSide = 0;    // 255 sweeping one way, 1 the other, 0 not yet

private:
    void Stream();
};

}  // namespace brennic
