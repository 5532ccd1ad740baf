// PROTOHERMES, the serpent boss: a head that fights by the stage it is in.
// In stage 2 it drags a chain of sixteen body segments down a water shaft,
// orbits, fires from its body and charges its cannon, sheds the body when
// worn down and ends the stage with the result screen. In stage 5 two
// bodiless heads take turns at the top and the bottom of the screen,
// agreeing through StageSignals[0] and counting their deaths in [1].
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class HermesBodyTask;
class MapData;

// `value`, `speedX` = velocity (x, screen y); `speedY` = angle (radians from
// straight up, clockwise); `param` = the sway limit, later a turn rate. The
// position is the centre; y = screenY + CameraY after every update.
class HermesHeadTask : public Character {
public:
    HermesHeadTask(const MapObject& record, MapData* map);
    ~HermesHeadTask() override;
    HermesHeadTask(const HermesHeadTask&) = delete;
    HermesHeadTask& operator=(const HermesHeadTask&) = delete;

    void Update() override;
    void Draw() override;

    double& vx() { return value; }
    double& vy() { return speedX; }
    double& angle() { return speedY; }

    int32_t state = -1;
    uint8_t bodyMode = 2;  // 0 delayed, 1 rope, 2 carried, 3 falling
    int8_t damageFlash = 0;
    int32_t previousLife = 0;
    double screenY = 0.0;
    std::unique_ptr<HermesBodyTask> body;
    int32_t bodySpacing = 22;
    double drawAngle = 0.0;
    double orbitCentreX = 0.0;
    double orbitSpeed = 0.3;
    double orbitPoint[2] = {};
    uint8_t spriteByAngle = 0;
    uint8_t charging = 0;
    uint8_t eyesLit = 0;
    int32_t glowColor[3] = {231, 99, 165};
    MapObject laserRecord;
    int32_t count = 0;
    double scale = 1.0;
    double spiralY = 0.0;
    double trackSpeed = 0.0;
    uint8_t spiralSide = 0;

private:
    bool StageTwo() const;
    void Defeat();
    void RunState();
    void Water();
    void Sprite();
    void DriveBody();

    // Stage 2.
    void Entrance();
    void OpenFight();
    void Orbit();
    void MissileVolley();
    void Shed();
    void RiseToTop();
    void Dying();
    void Sinking();
    void Sunk();
    // Both stages.
    void StartTopAttack();
    void SweepTop();
    void TurnDown();
    void DescendFiring();
    void RiseAndTurn();
    void FireLasers();
    void TurnBack();
    // Stage 5.
    void Spiral();
    void TakePlace();
    void BottomHead();
    void Swap();
    void Dying5();

    void BigCannon(int32_t direction, int32_t x, int32_t y);
    void BurstAt(int32_t p);

    double sx_ = 0.0;  // x on screen at the start of the update
    double py_ = 0.0;  // the player's y on screen
};

}  // namespace brennic
