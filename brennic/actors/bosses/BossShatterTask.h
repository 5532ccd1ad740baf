// The Dixonius boss's entrance: once the camera reaches the right end of the
// area it fades the tune, closes a gate behind the player, opens two ceiling
// shutters, starts the boss tune and creates the core; 330 frames later it
// closes the shutters again.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

class BossShatterTask : public Character {
public:
    BossShatterTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    uint8_t state = 0;  // 0 waiting and opening, 1 the core is out
    int32_t gateBars = 0;
    int32_t upperShutter = 28;  // closed shutter slats on each side
    int32_t lowerShutter = 28;

private:
    void Open();
};

}  // namespace brennic
