// The twin cannon: a wall gun with two barrels that take turns firing a
// laser to the left, each glowing while it charges.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// States: 0 warming up, 1 firing.
class TwinCannonTask : public Character {
public:
    TwinCannonTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    uint8_t state = 0;
    uint8_t flash = 0;
    int32_t lastLife = 45;
    MapObject laserRecord;
    uint8_t firstCharging = 0;
    uint8_t secondCharging = 0;
    int32_t chargeColor[3] = {231, 99, 165};
};

}  // namespace brennic
