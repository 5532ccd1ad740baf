// A ray that swims up under the water as a dark shape, then leaps out at
// the player in a splash. It keeps its place on the screen while the
// camera moves.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// p = the screen height at which it surfaces. Its position is the centre.
// `param` = surfacing height, `value` = x speed, `speedX` = screen y speed,
// `speedY` = draw angle.
class MantaTask : public Character {
public:
    MantaTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t state = 0;  // 0 rising, 1 at the surface, 2 leaping
    uint8_t flash = 0;
    int32_t lastLife = 4;
    double screenY = 0.0;

private:
    void Leap();
};

}  // namespace brennic
