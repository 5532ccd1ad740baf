// A claw's spreader: flies along the claw, brakes near the top of the view
// or toward its right part, and bursts into ten small bullets around the
// player. Held relative to the camera; never hittable.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `param` = flight angle (record parameter / 1000, radians from straight
// up), `speedX`, `speedY` = velocity; `width` and `height` keep the record's
// (the width picks the burst lines, a negative height is handed on to the
// bullets).
class HeterometrusSpreaderTask : public Character {
public:
    HeterometrusSpreaderTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    double screenX = 0.0;
    uint8_t bursting = 0;
    double trailX[6] = {};  // newest first
    double trailY[6] = {};

private:
    void Burst();
};

}  // namespace brennic
