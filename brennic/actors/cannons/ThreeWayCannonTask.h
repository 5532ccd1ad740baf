// The three-way cannon at an area's right end: a turret that turns toward
// the player and fires three small bullets at a time, with a beam cannon of
// its own below it. The area ends once both are destroyed.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class BeamCannonTask;
class MapData;

// `param` = turret angle, `value` = aim angle (radians). The position is
// the turret's centre. States: 0 waiting for the camera, 1 firing, 5 burning.
class ThreeWayCannonTask : public Character {
public:
    ThreeWayCannonTask(const MapObject& record, MapData* map);
    ~ThreeWayCannonTask() override;
    ThreeWayCannonTask(const ThreeWayCannonTask&) = delete;
    ThreeWayCannonTask& operator=(const ThreeWayCannonTask&) = delete;

    void Update() override;
    void Draw() override;

    uint8_t state = 0;
    uint8_t flash = 0;
    int32_t lastLife = 260;
    MapObject shotRecord;
    std::unique_ptr<BeamCannonTask> beamCannon;

private:
    void Track();
    void Burn();
};

}  // namespace brennic
