// The final boss's flame beam: a thin beam from its mouth whose foot runs
// along the floor after the player, stops, widens and flickers, leaves a
// ground flame behind and narrows away.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// (x, y) is the beam's source; the foot stands at (beamX, groundY).
class BurnBeamTask : public Character {
public:
    BurnBeamTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    uint8_t state = 0;  // 0 wait, 1 run, 2 burn, 3 narrow
    double beamX = 0.0;
    double beamSpeed = 0.0;
    int32_t beamWidth = 2;
    double groundY = 0.0;  // ground under the middle of the arena
    int32_t beamAlpha = 128;
    unsigned int beamColor = 0;
};

}  // namespace brennic
