// A claw of the scorpion boss (there are two). It cannot be hurt: its five
// shot-proof hit parts only hurt the player. It fires spreaders when the
// body sets its mode.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"

namespace brennic {

class MapData;

// (x, y) is the claw's centre, written by the body with `angle`, `cellY`
// (6 open, 48 and 96 between, 166 closed), `mode` and `firstForm`.
// `speedX`, `speedY` hold the muzzle point.
class HeterometrusHandTask : public Character {
public:
    explicit HeterometrusHandTask(MapData* map);
    ~HeterometrusHandTask() override;
    HeterometrusHandTask(const HeterometrusHandTask&) = delete;
    HeterometrusHandTask& operator=(const HeterometrusHandTask&) = delete;

    void Update() override;
    void Draw() override;
    // Places part 0..4 on the claw as it stands (4 is the palm circle).
    void PlaceHitPart(int index);

    enum : uint8_t { kIdle = 0, kCharge = 1, kFire = 2 };

    double angle = 0.0;
    int32_t glowCellY = 96;
    std::unique_ptr<OnlyCollisionTask> hitParts[5];
    double pointA[2] = {};
    double pointB[2] = {};
    uint8_t mode = kIdle;
    uint8_t firstForm = 1;
};

}  // namespace brennic
