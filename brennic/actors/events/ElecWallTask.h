// One of the bouncer's two electric walls: closes in while the fight lasts,
// is knocked back by hits, pushes the player away, and opens again when
// the bouncer dies. Owned and driven by BouncerTask.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `value` = inward step (+0.5 left wall, -0.5 right wall). `life` is set
// back to 4 every update; what it lost since is the knock-back. States: 0
// waiting, 1 closing in, 2 opening.
class ElecWallTask : public Character {
public:
    // A wall of type -1 at (x, y); `inward` is +0.5 or -0.5.
    ElecWallTask(MapData* map, int32_t x, int32_t y, double inward);
    void Update() override;
    void Draw() override;

    uint8_t state = 0;
};

}  // namespace brennic
