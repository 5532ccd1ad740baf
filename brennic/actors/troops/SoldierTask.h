// The foot soldier: walks the ground and floor lines toward the player,
// turns at steps, falls off ledges; in leap mode it rises, then walks.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `value` = walking speed, `speedX` = falling speed, `speedY` = rising
// speed, `param` = mode (0 walk, 2 walk at a random speed, else leap).
class SoldierTask : public Character {
public:
    SoldierTask(const MapObject& record, MapData* map);
    void Update() override;

    double floorY = -1.0;     // height of the floor line under it, -1 none
    int32_t floorIndex = -1;  // that line's index, -1 none

private:
    void Leap();
    void Walk();
    double GroundAt(double gx) const;
};

}  // namespace brennic
