// A shelled swimmer that drifts in and then makes up to five bursts of
// speed toward the player.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y, w, h; parameter 1 = released by a gate. `value` = x speed,
// `speedX` = y speed, `speedY` = x acceleration, `param` = y acceleration.
class NautilusTask : public Character {
public:
    NautilusTask(const MapObject& record, MapData* map);
    void Update() override;

    double rise = 0.0;  // 1 when it started low in the view: it dives harder
    uint8_t state = 0;  // 0 coasting, 1 bursting
    uint8_t bursts = 0;
};

}  // namespace brennic
