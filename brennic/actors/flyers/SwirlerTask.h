// A spinning bar that drifts up or down through the view, firing a pair of
// small bullets from its ends every 12 frames. It wraps around the view and
// comes back whole, even after it was destroyed.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = centre; w, h = cell size; parameter = y speed in tenths of
// a pixel per frame. `param` = y speed, `value` = bar angle, `speedX` =
// spin per frame.
class SwirlerTask : public Character {
public:
    static constexpr int32_t kLife = 13;

    SwirlerTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    int32_t state = 0;  // 0 waiting for the view, 1 unfolding, 2 spinning
    uint8_t flash = 0;
    int32_t lastLife = kLife;
    MapObject bulletRecord1, bulletRecord2;
    uint8_t topWrapOff = 0;  // no wrap at the top until it wrapped at the bottom

private:
    void Fire();
};

}  // namespace brennic
