// A disc that shrinks from radius 30 to 0 while it brightens.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class CircleChargeEffectTask : public Character {
public:
    // p: kit colour; 0 picks a random colour.
    CircleChargeEffectTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t color = 0;
    int32_t alpha = 0;
};

}  // namespace brennic
