// The hopping gunner: waits hidden until the view comes near, jumps out,
// crouches, charges and fires a short laser toward the player, then jumps
// toward the player and does it again.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `param` = x speed, `value` = y speed, `speedY` = ground height under it.
// States: -1 waiting, 0 jumping, 1 crouching, 2 firing, 5 dying.
class SpringerTask : public Character {
public:
    SpringerTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    uint8_t active = 0;
    int32_t state = -1;
    int32_t points = 200;
    MapObject laserRecord;
    uint8_t charging = 0;
    int32_t chargeColor[3] = {231, 99, 165};
    int32_t triggerDistance = 0;
    uint8_t flash = 0;
    int32_t lastLife = 38;

private:
    void Jump();
    void Fire();
};

}  // namespace brennic
