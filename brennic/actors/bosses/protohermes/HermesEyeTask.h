// The flash of the serpent boss's eyes as it wakes: a big glow that brightens
// quickly and fades slowly, fixed to the screen's rows.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// Created at (head x - 32, head screen y); `screenY` is that y - 32.
class HermesEyeTask : public Character {
public:
    HermesEyeTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    uint8_t phase = 0;  // 0 rising, 1 fading
    int32_t alpha = 15;
    double screenY = 0.0;
};

}  // namespace brennic
