// A shot of one of the player's guns: a growing additive circle that flies
// straight on, follows the camera while an event scrolls it, and is removed
// once it has left the view by 32 pixels or hit something.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class PlayerBulletTask : public Character {
public:
    // record: the gun record (type 2, the gun's position, w 3, h the colour,
    // parameter the player's own vertical speed x 10 while AutoScroll is
    // set); direction: where the shot flies.
    PlayerBulletTask(const MapObject& record, const double direction[2]);

    void Update() override;
    void Draw() override;

    // param, value: velocity. width: radius; height: colour.
    int32_t savedCameraX = 0, savedCameraY = 0;  // camera at the last update
    int32_t carryY = 0, carryX = 0;              // last camera step followed
};

}  // namespace brennic
