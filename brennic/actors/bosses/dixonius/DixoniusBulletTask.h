// The bullet of the Dixonius core's side cannons: flies straight at 4 px a
// frame; leaving the arena or being shot down makes it bounce once into a
// random direction and shrink away.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// `value`, `speedX` = velocity (x, y); `speedY` = 1 once it has bounced.
class DixoniusBulletTask : public Character {
public:
    // parameter = direction in degrees from straight up; (x, y) = the muzzle.
    DixoniusBulletTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t direction = 0;

private:
    void Aim();
};

}  // namespace brennic
