// The wall guns' and the final boss's flash bullet: flies level across the
// shaft, or falls at a set speed; the player's shots pass through it.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = top-left of the 24 x 24 cell; parameter above 0 = falling
// speed in tenths of a pixel per frame, else it flies away from the side of
// the shaft it starts on. `value` = x speed, `param` = y speed.
class FlashBulletTask : public Character {
public:
    FlashBulletTask(const MapObject& record, MapData* map);
    void Update() override;
};

}  // namespace brennic
