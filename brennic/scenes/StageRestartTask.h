// After a lost life: creates the player again, restarts the area's tune,
// switches input on and fades in from black over 14 updates.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class StageRestartTask : public Character {
public:
    // The parameter and position are not used.
    StageRestartTask(int32_t parameter, MapData* map, int32_t x, int32_t y);

    void Update() override;
    void Draw() override;

    int32_t fade = 255;  // opacity of the black box
};

}  // namespace brennic
