// The second form of the Vespa boss: a two-legged walker with a gun arm. It
// walks on joint angles alone (the lower foot is held on the floor and the
// body follows), fires fire rings while it walks, lasers from one side of
// the arena, jumps spinning to the other side, and repeats. Defeated, it
// collapses, shakes, throws off its legs as debris and falls out of the
// view, then brings the stage result.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class FallingObjectTask;
class MapData;

// What the second form does; Update runs the state's step each frame. From
// FallAway on the figure is in pieces and the legs are no longer solved.
enum class Vespa2State : uint8_t {
    Fall,  // the first fall onto the floor line
    Crouch,
    Rise,
    WalkRight,
    WalkLeft,
    TakePosition,
    Laser,
    Swing,
    Gather,
    Recover,
    CrouchToLeap,
    Leap,
    Jump,
    Collapse,
    Shake,
    FallAway,
};

// `speedX`, `speedY` = velocity (first fall, jump, final fall); `param` =
// side flag (0 until the first jump has landed, then 1), from the collapse
// on the rocking or spinning rate; `value` = swing speed, or the spin total
// of a jump. Angles are radians, measured clockwise from straight up. The
// fight stands at camera (0, 0), so it draws map positions as screen
// positions.
class Vespa2Task : public Character {
public:
    Vespa2Task(const MapObject& record, MapData* map);
    ~Vespa2Task() override;
    Vespa2Task(const Vespa2Task&) = delete;
    Vespa2Task& operator=(const Vespa2Task&) = delete;

    void Update() override;
    void Draw() override;

    Vespa2State state = Vespa2State::Fall;
    uint8_t phase = 0;  // small per-state counter
    int32_t previousLife = 0;
    MapObject fireRecord;
    MapObject laserRecord;
    uint8_t volleyCount = 0;
    uint8_t fireMode = 0;  // 0 none, 1 aimed rings, 2 bouncing rings, 3 spin spray
    int8_t damageFlash = 0;
    uint8_t grounded = 0;  // the lower foot holds the figure in place
    uint8_t charging = 0;  // the muzzle glow is drawn
    int32_t glowColor[3] = {231, 99, 165};
    uint8_t stanceLeg = 2;  // the planted leg while walking
    double lastFootX[2] = {};
    std::unique_ptr<OnlyCollisionTask> hitParts[8];
    std::unique_ptr<FallingObjectTask> pieces[8];
    double bodyAngle = 0.0;
    double gunPoint[2] = {};
    double gunAngle;
    double hip[2] = {};
    double knee1[2] = {}, foot1[2] = {};
    double thighAngle1, shinAngle1;  // leg 1, the front leg
    double knee2[2] = {}, foot2[2] = {};
    double thighAngle2, shinAngle2;  // leg 2, the back leg

    // Knee angle of leg 1 or 2 (signed, about -90 bent to -180 straight).
    double KneeAngle(int leg) const;
    // One frame of a walking step; true once the step is complete.
    bool Step(bool leg1Steps, double standKneeLimit, double forward);

private:
    void SolveLegs();
    void HoldLowerFoot();
    void Fire();
    void PlaceHitParts();
    void Defeated();
    bool Landing() const;
    void Land();

    void Fall();
    void Crouch();
    void Rise();
    void WalkRight();
    void WalkLeft();
    void TakePosition();
    void Laser();
    void Swing();
    void Gather();
    void Recover();
    void CrouchToLeap();
    void Leap();
    void Jump();
    void Collapse();
    void Shake();
    void BreakUp();
    void FallAway();
};

}  // namespace brennic
