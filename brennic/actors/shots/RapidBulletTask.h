// A glowing bullet that flies straight up, down, left or right to a stop
// coordinate, then bursts into a fading puff that drifts off sideways.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = start (the centre); w = hit radius; h = direction (0 up,
// 1 down, 2 left, 3 right); parameter = stop coordinate (y for up and down,
// x for left and right). `width` counts the burst's fade down from 8;
// `value`, `speedX` = burst velocity.
class RapidBulletTask : public Character {
public:
    RapidBulletTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    int32_t alpha = 140;
    uint8_t burst = 0;  // the burst velocity has been taken

private:
    void Fly();
    void StartBurst();
};

}  // namespace brennic
