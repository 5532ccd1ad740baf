// A small jet that grows out of its hatch, then flies straight and turns 45
// degrees toward the player every half second for twelve seconds.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = centre; w, h = cell size; parameter above 0 = starts
// downward. `param` = scale (0 to 1), `value` = draw angle, `speedX`,
// `speedY` = velocity.
class JetHomerTask : public Character {
public:
    JetHomerTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    int32_t brightness = 0;
    int32_t heading = 0;  // degrees clockwise from up, a multiple of 45

    // Velocity, cell x and draw angle of a heading (multiple of 45 in 0..315).
    static void HeadingLook(int32_t heading, double* vx, double* vy, int32_t* cellX, double* angle);

private:
    bool flying_ = false;
};

}  // namespace brennic
