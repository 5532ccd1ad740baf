// A 10 x 10 puff of smoke that rises and fades through four cells.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class SmallSmokeTask : public Character {
public:
    // p: rising speed in tenths of a pixel per frame (kept in `param`).
    SmallSmokeTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
};

}  // namespace brennic
