// A loose feather: it flies off from a start point towards a target, then
// rocks and drifts down, blinks and vanishes.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class FeatherTask : public Character {
public:
    FeatherTask(double startX, double startY, double targetX, double targetY, bool big);
    void Update() override;

    int flightTime = 0;
    uint8_t big = 0;
};

}  // namespace oskvald
