// A straight laser bar that grows out of its gun to full length and flies
// on; the turning kind stops its front end at the player's line and feeds
// into a new bar at a right angle toward the player.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = start; w, h = full size (h < w: horizontal); parameter =
// speed, plus or minus 200 for the turning kind; a vertical laser with
// 100 < p <= 200 (or p < -100) also drifts up (down) a pixel per frame.
// The bar's current length is its `width` (horizontal) or `height`
// (vertical). `param` = speed, `speedY` = vertical drift.
class VLLaserTask : public Character {
public:
    VLLaserTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    int32_t maxLength = 0;
    uint8_t turning = 0;
    uint8_t turned = 0;
    int32_t chargeColor[3] = {231, 99, 165};

    bool Horizontal() const { return horizontal_; }
    int32_t Length() const { return horizontal_ ? width : height; }

private:
    int32_t& LengthRef() { return horizontal_ ? width : height; }
    double& PositionRef() { return horizontal_ ? x : y; }
    void Grow();
    void Fly();
    void Turn();

    bool horizontal_ = false;
};

}  // namespace brennic
