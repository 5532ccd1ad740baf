// The flyer's shot: flies right and splits into an upward and a downward
// half at the lift shaft.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class FlyerBulletTask : public Character {
public:
    FlyerBulletTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
};

}  // namespace brennic
