// The scorpion boss's stinger at the end of the neck: the weak point. It
// takes damage through five segment hit parts once the body has raised it,
// fires lasers when the body tells it to and plays its part of the death.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"

namespace brennic {

class MapData;

// (x, y) is the head's centre; `param`, `value` = the offset from the centre
// to the neck tip.
class HeterometrusHeadTask : public Character {
public:
    explicit HeterometrusHeadTask(MapData* map);
    ~HeterometrusHeadTask() override;
    HeterometrusHeadTask(const HeterometrusHeadTask&) = delete;
    HeterometrusHeadTask& operator=(const HeterometrusHeadTask&) = delete;

    // Places the head so that its tip point lies on (tipX, tipY), turned by
    // angle (radians).
    void Attach(double tipX, double tipY, double angle);
    void Update() override;
    void Draw() override;

    // Modes written by the body: 0 idle, 1 charge, 2 fire (back to 0 by
    // itself), 3 to 6 the stages of the death.
    enum : uint8_t {
        kIdle = 0,
        kCharge = 1,
        kFire = 2,
        kBlast = 3,
        kEmbers = 4,
        kBurst = 5,
        kWreck = 6
    };

    double angle = 0.0;
    double muzzle[2] = {};
    int32_t glowColor[3] = {231, 99, 165};
    std::unique_ptr<OnlyCollisionTask> hitParts[5];
    double pointA[2] = {};
    double pointB[2] = {};
    uint8_t vulnerable = 0;  // set once raised while alive; stays set
    int32_t previousLife = 2100;
    int8_t damageFlash = 0;
    uint8_t mode = kIdle;

private:
    void RunMode();
    void PlaceHitParts();
};

}  // namespace brennic
