// The cover behind the patriot's hatch: a plain cell that the boss moves
// with itself every frame.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// Owned and placed by PatriotTask; its update only joins the draw list.
class PatriotHatchBackTask : public Character {
public:
    PatriotHatchBackTask(MapData* map, int32_t x, int32_t y);
    void Update() override;
};

}  // namespace brennic
