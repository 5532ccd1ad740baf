// The small round enemy bullet: flies straight at its aim point, or falls
// with gravity until it lands, or sinks slowly; turns into smoke when shot
// or on landing.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = start; w, h = aim point; parameter = speed code (tenths of
// a pixel per frame; +-100 adds gravity, +-200 adds a slow sink).
// `speedX`, `speedY` = velocity; `value` = floor height under a falling one.
class SmallBulletTask : public Character {
public:
    SmallBulletTask(const MapObject& record, MapData* map);
    void Update() override;

    uint8_t falling = 0;
    double drift = 0.0;  // added to y every frame
};

}  // namespace brennic
