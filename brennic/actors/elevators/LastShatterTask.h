// The last shutter of the final stage: closes behind the player at the
// Protohermes heads and ends the area once two heads are destroyed.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `height` is the shutter height (0 to 64). States: 0 waiting for the view,
// 1 closed and waiting for the heads, 2 fading out and ending the area.
// Its frame counter runs in state 2 only. Never hittable.
class LastShatterTask : public Character {
public:
    LastShatterTask(const MapObject& record, MapData* map);
    void Update() override;
    // height / 4 strips of 21 x 4 stacked down from the position.
    void Draw() override;

    uint8_t state = 0;
};

}  // namespace brennic
