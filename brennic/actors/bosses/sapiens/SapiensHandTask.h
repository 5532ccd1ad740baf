// One giant hand of the final boss. It hangs from a pivot and is driven by
// the body through its hand state: rise, slam the floor (pushing the
// elevator down), chase the player along the floor, return, and, once
// cracked, run to target columns and fire rows of flash bullets. Three
// owned circle boxes take its hits; destroyed, it bursts into six pieces.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"

namespace brennic {

class FallingObjectTask;
class MapData;

// Hand states, set by the body.
enum SapiensHandState : uint8_t {
    kHandIdle = 0,
    kHandRise = 1,
    kHandSlam = 2,
    kHandChase = 3,
    kHandReturn = 4,
    kHandFingerStart = 5,
    kHandFingerRun = 6,
    kHandDestroyed = 7,
};

// (x, y) is the centre of the hand, placed every frame from the pivot and
// the angle (radians, clockwise).
class SapiensHandTask : public Character {
public:
    // x 48 makes the left hand, 272 the right one.
    SapiensHandTask(MapData* map, int32_t x, int32_t y);
    ~SapiensHandTask() override;
    SapiensHandTask(const SapiensHandTask&) = delete;
    SapiensHandTask& operator=(const SapiensHandTask&) = delete;

    void Update() override;
    void Draw() override;

    bool Alive() const { return life > 0; }
    bool Idle() const { return life > 0 && handState == kHandIdle; }

    int32_t previousLife = 3000;
    int32_t brightness = 192;
    uint8_t side = 0;  // 0 left (drawn mirrored), 1 right
    double pivotX = 0.0, pivotY = 184.0;
    double angle = 0.0;
    double pivotSpeedX = 0.0, pivotSpeedY = 0.0;
    uint8_t handState = kHandIdle;
    uint8_t armed = 0;
    uint8_t cracked = 0;
    uint8_t fingerStep = 0;  // 0..4 running to a column, 5..9 firing there
    uint8_t targetsShown = 0;
    uint8_t damage = 0;
    int32_t counter = 0;  // crack and destruction animations
    std::unique_ptr<OnlyCollisionTask> boxes[3];
    std::unique_ptr<FallingObjectTask> pieces[6];

private:
    void RunState();
    void Slam();
    void Chase();
    void Rise(double step);
    void FingerStart();
    void FingerRun();
    void FireRow();
    void Destruction();
    void BreakUp();
    void PlaceBoxes();
    void Crack();
    void FingerExplosions();
    double FingerTarget() const;
    double GroundAt(double gx) const;
};

}  // namespace brennic
