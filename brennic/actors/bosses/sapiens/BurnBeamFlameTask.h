// The ground flame that the flame beam leaves: it burns through its cells
// for about 200 frames and then shrinks back down its cell column. The
// player's shots pass through it.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class BurnBeamFlameTask : public Character {
public:
    BurnBeamFlameTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
};

}  // namespace brennic
