// The beam cannon: rises into place, follows the player up and down and
// fires a horizontal laser whenever level with the player. Destroyed, it
// falls in flames and smokes. It also serves as the three-way cannon's
// lower gun, owned and driven by it.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `speedX` = fall speed. States: 0 rising, 1 tracking, 2 firing, 5 falling
// in flames, 6 smoking wreck.
class BeamCannonTask : public Character {
public:
    BeamCannonTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    uint8_t flash = 0;
    int32_t lastLife = 320;
    MapObject laserRecord;
    uint8_t state = 0;
    // Set by an owner that deletes the cannon itself; a cannon on its own
    // leaves the task table once its wreck is far behind the view.
    bool owned = false;
};

}  // namespace brennic
