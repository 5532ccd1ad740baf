// A short laser that flies as a line segment with a trail of eight pieces;
// it re-aims once at the player, or bounces between the top and bottom of
// the view until it runs into a side wall.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = start; w, h = aim point; parameter = speed, plus 100 to aim
// at the boss's view of the player instead, plus 200 to bounce. `param` =
// speed; `speedX`, `speedY` = velocity.
class AimLaserTask : public Character {
public:
    static constexpr int kTrail = 8;

    AimLaserTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    double angle = 0.0;  // of the velocity, from straight up
    double trailX[kTrail] = {}, trailY[kTrail] = {}, trailAngle[kTrail] = {};
    int32_t chargeColor[3] = {231, 99, 165};
    uint8_t mode = 0;  // 0 re-aims at the player, 1 at a point near the boss, 2 bounces
    int32_t turnFrame = 10;

private:
    void Aim(double tx, double ty);
};

}  // namespace brennic
