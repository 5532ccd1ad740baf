// The armoured armadillo boss: rolls along the floor (and cannot be hurt
// while rolled), jumps and unrolls at the area's end, then sweeps the view
// with three vertical lasers while throwing bouncing fire.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class FallingObjectTask;
class MapData;
class OnlyCollisionTask;

// The position is the centre of the body. `speedX`, `speedY` = velocity.
// States: 0 falling, 1 rolling right, 2 waiting, 3 jump, 4 unroll,
// 6 centre laser, 7 side lasers, 8 swing, 9 drop, 10 rise, 12 destroyed.
class TolypeutesTask : public Character {
public:
    TolypeutesTask(const MapObject& record, MapData* map);
    ~TolypeutesTask() override;
    TolypeutesTask(const TolypeutesTask&) = delete;
    TolypeutesTask& operator=(const TolypeutesTask&) = delete;

    void Update() override;
    void Draw() override;

    static constexpr int32_t kFullLife = 680;
    enum Laser { kLeft = 0, kCentre = 1, kRight = 2 };

    int32_t state = 0;
    double rollAngle = 0.0;
    double rollSpeed = 0.0;
    uint8_t rolled = 1;
    double targetX = 9999;
    double swingStep = 0.0;
    int32_t swingCount = 0;
    uint8_t lasers[3] = {};  // 0 off, 1 charging, 2 on
    int32_t laserSoundCount = 0;
    MapObject fireRecord;
    std::unique_ptr<OnlyCollisionTask> laserBoxes[3];
    std::unique_ptr<FallingObjectTask> debris[4];
    int32_t lastLife = kFullLife;
    uint8_t flash = 0;

private:
    double GroundAt(double gx) const;
    void Step();
    void Fall();
    void Roll();
    void Wait();
    void Jump();
    void Unroll();
    void CentreLaser();
    void SideLasers();
    void Swing();
    void Drop();
    void Rise();
    void Destroyed();
    void ThrowFire();
    void LaserSound();
    void PlaceLaserBoxes();
    void ChargeEffect(int32_t cx, int32_t cy);
};

}  // namespace brennic
