// One of the patriot's two pods: it swings out on an arm, spins about the
// boss, stops upright, sprays fire balls downward, and bursts when the boss
// dies. Player shots pass through it; touching it hurts.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// Owned by PatriotTask, which sets the centre and the mode and updates it.
// `speedY` = turn per frame (radians).
class PatriotOptionTask : public Character {
public:
    enum Mode : uint8_t {
        kIdle = 0,    // arm out, not turning
        kExtend = 1,  // arm growing to its full length
        kSpinRight = 2,
        kSpinLeft = 3,
        kStopUpright = 4,
        kFire = 5,
        kBurst = 6,  // the boss has died
    };

    PatriotOptionTask(MapData* map, double centreX, double centreY, uint8_t side);
    void Update() override;

    uint8_t side = 0;  // 0 starts on the right, 1 opposite
    uint8_t mode = kExtend;
    double centreX = 0.0, centreY = 0.0;  // the boss centre the arm turns about
    double armLength = 0.0;
    double angle = 0.0;

private:
    void Place();
};

}  // namespace brennic
