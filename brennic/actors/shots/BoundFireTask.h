// A fire ring that grows from half size as it flies at its aim point; the
// bouncing kind falls and hops along the ground, the straight kind glances
// off it. It takes three hits.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = centre; w, h = aim point; parameter = speed in tenths of a
// pixel per frame, negative for the bouncing kind. `value` = scale (0.5 to
// 1); `speedX`, `speedY` = velocity.
class BoundFireTask : public Character {
public:
    BoundFireTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    uint8_t bouncing = 0;
    uint8_t flash = 0;
    int32_t lastLife = 3;

private:
    double GroundAt(double gx) const;
};

}  // namespace brennic
