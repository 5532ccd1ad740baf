// The beamer: a hovering machine that sinks a little, slides to stand over
// the player and drops a vertical laser, three times per descent.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `param` = record parameter, added to y every frame (the lift it rides);
// `speedX`, `speedY` = velocity. States: 0 descending, 1 sliding, 2 firing.
class BeamerTask : public Character {
public:
    BeamerTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    uint8_t state = 0;
    uint8_t flash = 0;
    int32_t lastLife = 70;
    int32_t shots = 0;
    MapObject laserRecord;
};

}  // namespace brennic
