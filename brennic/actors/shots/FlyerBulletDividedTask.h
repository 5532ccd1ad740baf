// One half of a split flyer shot: flies straight up or down and bursts on
// a lift whose height the lift area publishes in StageSignals[0..2].
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// p = y speed (negative: up). `param` = y speed.
class FlyerBulletDividedTask : public Character {
public:
    FlyerBulletDividedTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
};

}  // namespace brennic
