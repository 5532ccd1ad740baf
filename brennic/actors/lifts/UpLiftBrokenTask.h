// The pieces of a broken lift: the platform tumbles backward and falls.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// The position is the centre. `param` = angle (radians), `value` = y speed,
// `speedX` = backward (leftward) speed.
class UpLiftBrokenTask : public Character {
public:
    UpLiftBrokenTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    // The lift cell, darkened and rotated about the position.
    void Draw() override;
};

}  // namespace brennic
