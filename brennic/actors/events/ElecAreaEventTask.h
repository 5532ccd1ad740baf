// The director of the electric-barrier area: places columns of swirlers
// as the view reaches each trigger and starts the armadillo boss.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `param` = trigger list (0 or 1); `value` = upward phase, `speedX` =
// downward phase, both in 0..304, so new columns line up with the swirlers
// already moving. Invisible and never hittable.
class ElecAreaEventTask : public Character {
public:
    ElecAreaEventTask(const MapObject& record, MapData* map);
    void Update() override;

    static constexpr int kTriggerCount = 13;
    static constexpr int32_t kEndOfList = 159984;

    int32_t triggers[kTriggerCount] = {};
    uint8_t nextTrigger = 0;
    uint8_t bossStarted = 0;
    MapObject swirlerRecord;
};

}  // namespace brennic
