// The scorpion boss's core laser: it charges with a flickering glow for 40
// frames, then grows to its full length and slides right across the view.
// Held relative to the camera so the auto-scroll does not leave it behind.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `value` = rightward speed once grown, `speedX` = full length (the
// record's width); `height` keeps the record's height for the hit box.
class HeterometrusLaserTask : public Character {
public:
    HeterometrusLaserTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    uint8_t state = 0;     // 0 charging, 1 firing
    double screenX = 0.0;  // x relative to CameraX
    double length = 0.0;
    int32_t glowColor[3] = {231, 99, 165};
};

}  // namespace brennic
