// A swinging electric barrier: a bar hanging from its pivot with a live
// handle on each side. Shots at a handle and pushes of the rolled armadillo
// swing it; the handles are the dangerous parts.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;
class OnlyCollisionTask;

// `param` = angle (radians, clockwise), `value` = angular speed, `speedX`
// = angle of the previous frame. The bar rotates about its position.
class ElecBarTask : public Character {
public:
    ElecBarTask(const MapObject& record, MapData* map);
    ~ElecBarTask() override;
    ElecBarTask(const ElecBarTask&) = delete;
    ElecBarTask& operator=(const ElecBarTask&) = delete;

    void Update() override;
    // The cell rotated by the angle, centred at the position.
    void Draw() override;

    MapObject handleRecord;
    double contactX = 0.0, contactY = 0.0;  // where the player's line met a handle
    std::unique_ptr<OnlyCollisionTask> leftHandle;
    std::unique_ptr<OnlyCollisionTask> rightHandle;

private:
    void TurnByShots();
    void PushByBoss();
    void Swing();
    void PlaceHandle(OnlyCollisionTask* handle, double dx);
};

}  // namespace brennic
