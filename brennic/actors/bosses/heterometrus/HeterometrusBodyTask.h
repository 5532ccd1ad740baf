// The scorpion boss: a tracked chassis that first fights with an armoured
// core, then unfolds a four-link neck with the stinger head (the weak
// point) and two claws on chains, and alternates a grab-and-laser attack
// with a slam-and-drag attack. The area event owns and updates it; the body
// owns the neck, the head and the claws, poses and updates them and plays
// the long death that ends the stage.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class HeterometrusHandTask;
class HeterometrusHeadTask;
class HeterometrusNeckTask;
class MapData;

// A claw as the body drives it: centre, angle (radians), cell y, velocity.
struct HeterometrusClaw {
    double x = 0.0, y = 0.0;
    double angle = 0.0;
    int32_t cellY = 6;
    double vx = 0.0, vy = 0.0;
    std::unique_ptr<HeterometrusHandTask> hand;
};

// `value` = horizontal speed in screen pixels a frame; `speedX` = vertical
// speed (0); `speedY` = the neck's turn rate in the death (radians a frame),
// and in the slam the front claw's fall flag (negative falling, 1 landed).
// Angles are radians.
class HeterometrusBodyTask : public Character {
public:
    HeterometrusBodyTask(const MapObject& record, MapData* map);
    ~HeterometrusBodyTask() override;
    HeterometrusBodyTask(const HeterometrusBodyTask&) = delete;
    HeterometrusBodyTask& operator=(const HeterometrusBodyTask&) = delete;

    void Update() override;
    void Draw() override;

    int8_t damageFlash = 0;
    int32_t previousLife = 1300;
    double aimTarget = 0.0;
    double aimStep = 0.0;
    double screenX = -112.0;  // x relative to CameraX
    double neckBaseAngle = 0.0;
    double neckStepAngle = 0.0;
    double neckLinkLength = 0.0;
    std::unique_ptr<HeterometrusNeckTask> neck;
    double neckTip[2] = {};
    double headAngle = 0.0;
    std::unique_ptr<HeterometrusHeadTask> head;
    HeterometrusClaw backClaw;  // drawn behind the neck, darkened
    HeterometrusClaw frontClaw;
    uint8_t frontClawAiming = 0;
    double armAnchor[2] = {};
    int8_t frontArmLinks = 1;
    int8_t backArmLinks = 1;
    double frontHome[2] = {};
    double backHome[2] = {};
    int32_t attackBalance = 0;  // biases the choice toward the slam when high
    uint8_t state = 0;
    uint8_t firstForm = 1;

private:
    void ChangeState(uint8_t to);
    void AimFrontClaw();
    void Move();
    void PoseParts();
    void SetTreadCell();

    void Entrance();
    void CoreFight(int32_t t);
    void Unfold(int32_t t);
    void Choose(int32_t t);
    void Grab(int32_t t);
    void BackOff(int32_t t);
    void WindUp();
    void Slam(int32_t t);
    void Recover();
    void ReturnHome(int32_t t);
    void HeadDestroyed(int32_t t);
    void Sag(int32_t t);
    void SecondBlast(int32_t t);
    void ChainsBurst(int32_t t);
    void Collapse(int32_t t);
    void End(int32_t t);

    // A chain bursts with the destroy sound, an explosion at each link.
    void BurstChain(const HeterometrusClaw& claw, int8_t& links, int32_t parameter);
    void DrawChain(const HeterometrusClaw& claw, int8_t links, bool fromLast);
};

}  // namespace brennic
