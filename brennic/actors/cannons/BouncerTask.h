// The bouncer: a big ball that grows into the arena between two electric
// walls, then bounces around it firing fans of fire balls at every bounce
// and knocking the walls back. Its death darkens the scene and ends the area.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class ElecWallTask;
class MapData;

// `value` = scale (0.6 to 1). The position is the ball's centre. States: 0
// growing, 1 bouncing, 5 dying.
class BouncerTask : public Character {
public:
    BouncerTask(const MapObject& record, MapData* map);
    ~BouncerTask() override;
    BouncerTask(const BouncerTask&) = delete;
    BouncerTask& operator=(const BouncerTask&) = delete;

    void Update() override;
    void Draw() override;

    int32_t state = 0;
    uint8_t flash = 0;
    int32_t lastLife = 580;
    std::unique_ptr<ElecWallTask> leftWall;
    std::unique_ptr<ElecWallTask> rightWall;
    MapObject fanRecord;

private:
    void Grow();
    void Bounce();
    void Die();
    void Darken();
    // Nine fire balls from (fromX, fromY) toward the points 120 pixels away
    // at centre - 60 to centre + 60 degrees from straight up.
    void Fan(int32_t fromX, int32_t fromY, double centreDegrees);
};

}  // namespace brennic
