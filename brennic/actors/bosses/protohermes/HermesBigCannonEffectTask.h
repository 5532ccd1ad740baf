// A spark of a burst cannon ball: a shrinking, fading glow flying off.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// p = the ball's direction in degrees from straight up; the spark flies at
// 5 px a frame toward p + 50 + GetRandom(260) degrees (away from the way
// the ball came). `speedX`, `speedY` = velocity.
class HermesBigCannonEffectTask : public Character {
public:
    HermesBigCannonEffectTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t radius = 16;
    int32_t alpha = 140;
};

}  // namespace brennic
