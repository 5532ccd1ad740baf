// The floating eye: fades in at its spawn point, then flies straight at
// where the player was once it has fully appeared.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record parameter = cell row (0, or 32 for the faster eye that the rolled
// armadillo crushes). `value` = scale, `speedX`, `speedY` = velocity.
class WatcherTask : public Character {
public:
    WatcherTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    int32_t brightness = 0;
};

}  // namespace brennic
