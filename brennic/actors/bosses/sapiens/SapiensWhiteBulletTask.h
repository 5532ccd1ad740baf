// One white bullet of the final boss's stream. It flies straight; the
// second hit (a player shot or the player) turns it away at random and it
// swells and fades out in ten frames.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// `speedX`, `speedY` = velocity.
class SapiensWhiteBulletTask : public Character {
public:
    // (x, y): the bullet's centre; the parameter: direction in degrees
    // clockwise from straight up.
    SapiensWhiteBulletTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t direction = 0;
    double scale = 1.0;
    uint8_t turned = 0;

private:
    void Aim(double speed);
};

}  // namespace brennic
