// A lift leaving the top of the shaft: slides right out of the way.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class UpLiftHideTask : public Character {
public:
    UpLiftHideTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
};

}  // namespace brennic
