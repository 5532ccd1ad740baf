// The falling shaft before the Protohermes boss: keeps the player inside
// the shaft, carries it back up, releases mantas on a timeline and then
// starts the boss.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Invisible, never hittable, never removed by itself. Its frame counter
// starts at 21, the first frame of the timeline.
class WaterfallEventTask : public Character {
public:
    WaterfallEventTask(const MapObject& record, MapData* map);
    void Update() override;

    // The mantas (x, surfacing screen height) that the timeline releases
    // on that frame of the counter.
    static std::vector<std::pair<int32_t, int32_t>> MantasAt(int32_t frame);

    uint8_t carry = 1;  // a player at the shaft's bottom is carried back up
    MapObject bossRecord;
};

}  // namespace brennic
