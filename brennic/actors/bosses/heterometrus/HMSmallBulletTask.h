// The small bullets a spreader bursts into. Held relative to the camera; a
// bullet whose record height is negative also drifts left half a pixel a
// frame on the screen, which keeps it still on the map during the boss's
// auto-scroll.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `param` = speed (record parameter x 0.1), `speedX`, `speedY` = velocity.
class HMSmallBulletTask : public Character {
public:
    HMSmallBulletTask(const MapObject& record, MapData* map);
    void Update() override;

    double screenX = 0.0;
    double drift = 0.0;  // 0 or 0.5
};

}  // namespace brennic
