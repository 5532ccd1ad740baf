// Water droplets: small ones that hop and fall back, screen-fixed ones that
// rise out of a splash, and big drops of two sizes of fall.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// p below 100: small droplet, x speed p / 10; 100 to 199: rising droplet
// fixed to the screen, x speed (p - 150) / 10; 200 to 299 and 300 to 399:
// big drops, x speed (p - 250) / 10 and (p - 350) / 10, the second kind
// thrown higher and falling 240 pixels further.
// `param` = the y below which it ends, `speedX` = y speed, `value` = x speed
// of the screen-fixed kind.
class SprayTask : public Character {
public:
    SprayTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    double xSpeed = 0.0;
    double screenY = 0.0;
    int32_t brightness = 255;

private:
    bool screenFixed_ = false;
};

}  // namespace brennic
