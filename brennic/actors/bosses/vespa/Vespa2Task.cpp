/*
 * Animates the second Vespa form as a two-legged walker whose pose is a body angle plus a thigh
 * and a shin angle for each leg. SolveLegs turns these angles into hip, knee and foot points from
 * the body position. While the body is grounded, HoldLowerFoot shifts the whole body so the lower
 * foot stays put, which is how changing joint angles walks it. Each frame Update runs one state
 * method, moves the body, handles damage and defeat, solves the legs, fires rings and places eight
 * shot-proof hit parts. The states run land, crouch, rise, walk to an edge, fire lasers or swing,
 * gather the legs, leap across and land again, until life runs out. It then collapses, shakes,
 * breaks into eight falling pieces and creates the stage result.
 */
#include "actors/bosses/vespa/Vespa2Task.h"

#include <cmath>
#include <initializer_list>

#include "actors/ActorHelpers.h"
#include "actors/effects/FallingObjectTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Every angle in this file, including the swing and spin speeds kept in value and param, is in
// radians.
constexpr double D(double degrees) { return degrees * kPi / 180.0; }

constexpr double kFloorY = 192.0;
constexpr double kLimb = 48.0;
constexpr double kMiddleX = 160.0;

// A foot counts as on the floor once its point is at y 182 or more.
bool OnFloor(const double* foot) { return foot[1] + 10 >= kFloorY; }

// (cx, cy) + R(a)(u, v).
void Offset(double* out, double cx, double cy, double a, double u, double v) {
    double r[2];
    RotatePoint(r, u, v, 0.0, 0.0, a);
    out[0] = cx + r[0];
    out[1] = cy + r[1];
}

// A limb of angle t (clockwise from straight up) from p.
void LimbEnd(double* out, const double* p, double t) {
    // Example: t = 180 degrees points straight down, giving (0, +48), and t = 135 degrees gives
    // about (+33.9, +33.9).
    out[0] = p[0] + kLimb * std::sin(t);
    out[1] = p[1] - kLimb * std::cos(t);
}

// Steps v toward target by step and stops there.
void Toward(double& v, double target, double step) {
    // Unlike StepOrSet, this never passes the target: the last step is cut short so it lands on it
    // exactly.
    if (v < target) {
        v = v + step < target ? v + step : target;
    } else if (v > target) {
        v = v - step > target ? v - step : target;
    }
}

// One joint of a crouch or leap: steps it while short of the target, else
// sets it exactly and counts it as there.
void StepOrSet(double& v, double target, double step, uint8_t& there) {
    // The last step may pass the target, and the next call then sets it exactly. Example: 135
    // toward 110 by -3 goes 132, ..., 111, 108 on the ninth call, then 110 on the tenth, which is
    // the call that counts.
    if (step > 0 ? v < target : v > target) {
        v += step;
    } else {
        v = target;
        there += 1;
    }
}

unsigned int Orange() { return GetColor(222, 115, 57); }

void SetSegment(OnlyCollisionTask* part, double px, double py, double qx, double qy) {
    part->x = px;
    part->y = py;
    part->hitX = part->hitY = 0;
    // Width and height are truncated differences, so they are negative for segments that point
    // left or up.
    part->hitWidth = part->width = TruncToInt(qx) - TruncToInt(px);
    part->hitHeight = part->height = TruncToInt(qy) - TruncToInt(py);
}

}  // namespace

Vespa2Task::Vespa2Task(const MapObject& record, MapData* map_)
    : Character(record),
      fireRecord(Record(kTypeBoundFire, 20, 0, 0, 0, 0)),
      laserRecord(Record(kTypeVLLaser, 0, 0, 0, 0, 6)),
      gunAngle(D(270)),
      thighAngle1(D(135)),
      shinAngle1(D(225)),
      thighAngle2(D(153)),
      shinAngle2(D(207)) {
    map = map_;
    graph = SheetOf(map, "vespa");
    drawLayer = 13;
    hitShape = kHitCircle;
    hitX = hitY = 0;
    hitWidth = 26;
    hitHeight = 0;
    cellX = cellY = 0;
    // The starting life is the record's parameter, which the first form sets to its own remaining
    // life.
    life = record.parameter;
    previousLife = life;
    param = 0.0;
    value = 0.0;
    // With the starting angles, foot 1 lies about 68 below the hip and foot 2 about 85.5 below,
    // both straight under it. lastFootX is seeded from these points so the first pin has no offset
    // to apply.
    SolveLegs();
    lastFootX[0] = foot1[0];
    lastFootX[1] = foot2[0];
    Offset(gunPoint, x, y, bodyAngle, 61, 39);
}

Vespa2Task::~Vespa2Task() = default;

double Vespa2Task::KneeAngle(int leg) const {
    const double* k = leg == 1 ? knee1 : knee2;
    const double* f = leg == 1 ? foot1 : foot2;
    // This is the signed angle GetVectorAngle gives between the knee-to-hip and knee-to-foot
    // vectors. Callers compare it with negative limits from -90 to -135 degrees.
    return GetVectorAngle(hip[0] - k[0], hip[1] - k[1], f[0] - k[0], f[1] - k[1]);
}

void Vespa2Task::SolveLegs() {
    // These points match the pose only after x, y and the four joint angles have been updated,
    // which is why Update calls this after the move.
    hip[0] = x;
    hip[1] = y;
    LimbEnd(knee1, hip, thighAngle1);
    LimbEnd(foot1, knee1, shinAngle1);
    LimbEnd(knee2, hip, thighAngle2);
    LimbEnd(foot2, knee2, shinAngle2);
}

// The lower foot stays where it stood at the floor; everything else moves
// with it, which is how the joint angles carry the body along.
void Vespa2Task::HoldLowerFoot() {
    // A tie picks foot 2. The shift puts the held foot back at its previous x and at y 182, the
    // floor line OnFloor uses.
    const int held = foot2[1] >= foot1[1] ? 1 : 0;
    const double* foot = held == 1 ? foot2 : foot1;
    const double dx = lastFootX[held] - foot[0];
    const double dy = (kFloorY - 10) - foot[1];
    x += dx;
    y += dy;
    for (double* p : {hip, knee1, foot1, knee2, foot2}) {
        p[0] += dx;
        p[1] += dy;
    }
}

bool Vespa2Task::Landing() const {
    // The test looks one frame ahead by adding speedY. From the starting pose it fires when y
    // reaches about 96.5 minus the fall speed.
    return foot2[1] + 10 + speedY >= kFloorY || foot1[1] + 10 + speedY >= kFloorY;
}

// ---------------------------------------------------------------- states

void Vespa2Task::Fall() {
    if (Landing()) {
        speedX = speedY = 0.0;
        state = Vespa2State::Crouch;
        PlaySE(kSEQuake);
        grounded = 1;
    } else {
        speedY += 0.2;
    }
}

void Vespa2Task::Crouch() {
    // The body turns 3 degrees a frame until it leaves the range -18 to 90 degrees, and the gun is
    // kept 270 degrees ahead of it.
    if (bodyAngle < D(-180)) bodyAngle += D(360);
    if (bodyAngle > D(-18) && bodyAngle < D(90)) bodyAngle -= D(3);
    gunAngle = bodyAngle + D(270);
    // Only a leg whose foot is on the floor bends. The steps are not clamped, so from 135 and 225
    // each joint takes three frames, ending at 108 and 252.
    if (OnFloor(foot1)) {
        if (thighAngle1 > D(110)) thighAngle1 -= D(9);
        if (shinAngle1 < D(250)) shinAngle1 += D(9);
    }
    if (OnFloor(foot2)) {
        if (thighAngle2 > D(110)) thighAngle2 -= D(9);
        if (shinAngle2 < D(250)) shinAngle2 += D(9);
    }
    if (thighAngle2 <= D(110) && shinAngle2 >= D(250) && thighAngle1 <= D(110) &&
        shinAngle1 >= D(250)) {
        state = Vespa2State::Rise;
        frame = 0;
    }
}

void Vespa2Task::Rise() {
    if (bodyAngle >= D(-18) && bodyAngle < D(90)) bodyAngle -= D(3);
    // Straightening starts on the 13th rising frame. The thighs then take about 54 frames to get
    // from 108 to 135 degrees at 0.5 a frame.
    if (frame >= 13) {
        if (thighAngle1 < D(135)) thighAngle1 += D(0.5);
        if (shinAngle1 > D(225)) shinAngle1 -= D(0.75);
        if (thighAngle2 < D(135)) thighAngle2 += D(0.5);
        if (shinAngle2 > D(225)) shinAngle2 -= D(0.75);
    }
    if (!(thighAngle1 >= D(135) && shinAngle1 <= D(235) && thighAngle2 >= D(135) &&
          shinAngle2 <= D(225)))
        return;
    frame = 0;
    const double p = PlayerPosition.x + 10;
    if (life < 1) {
        state = Vespa2State::Collapse;
    } else if ((param == 0 && p < x) || (param == 1 && x > kMiddleX)) {
        fireMode = 2;
        // Example: x 200 gives (56 / 39) % 2 = 1, so leg 1 stands first, while x 240 gives 0, so
        // leg 2 stands first.
        stanceLeg = ((256 - TruncToInt(x)) / 39) % 2 != 0 ? 1 : 2;
        state = Vespa2State::WalkRight;
    } else if ((param == 0 && p >= x) || (param == 1 && x <= kMiddleX)) {
        fireMode = 1;
        stanceLeg = 2;
        state = Vespa2State::WalkLeft;
    }
}

// One leg stays planted while the other steps toward `forward` (1 right,
// -1 left): the standing knee opens to standKneeLimit, the stepping knee
// closes to -90 degrees, the standing leg leans while the stepping foot is
// off the floor, and the stepping leg swings until its foot is past the hip.
// The joint positions of the last update decide every test.
bool Vespa2Task::Step(bool leg1Steps, double standKneeLimit, double forward) {
    double& standThigh = leg1Steps ? thighAngle2 : thighAngle1;
    double& standShin = leg1Steps ? shinAngle2 : shinAngle1;
    double& stepThigh = leg1Steps ? thighAngle1 : thighAngle2;
    double& stepShin = leg1Steps ? shinAngle1 : shinAngle2;
    const double* stepFoot = leg1Steps ? foot1 : foot2;
    const double standKnee = KneeAngle(leg1Steps ? 2 : 1);
    const double stepKnee = KneeAngle(leg1Steps ? 1 : 2);
    int c = 0;
    if (standKnee > standKneeLimit) {
        standThigh += D(4.0 / 3.0);
        standShin -= D(4.0 / 3.0);
    } else {
        c += 1;
    }
    if (stepKnee < D(-90)) {
        stepThigh -= D(4.0 / 3.0);
        stepShin += D(4.0 / 3.0);
    } else {
        c += 1;
    }
    if (!OnFloor(stepFoot)) {
        standThigh += forward * D(0.75);
        standShin += forward * D(0.75);
    } else {
        c += 1;
    }
    if (forward > 0 ? hip[0] > stepFoot[0] : hip[0] < stepFoot[0]) {
        stepThigh -= forward * D(1);
        stepShin -= forward * D(1);
    } else {
        c += 1;
    }
    // The result is true only on a frame when none of the four adjustments was needed.
    return c == 4;
}

void Vespa2Task::WalkRight() {
    Toward(bodyAngle, D(24), D(3));
    Toward(gunAngle, D(270), D(2.5));
    // stanceLeg names the standing leg. Leg 1 steps while leg 2 stands, and the roles swap after
    // each completed step.
    const bool leg1Steps = stanceLeg == 2;
    if (!Step(leg1Steps, D(-104), 1.0)) return;
    stanceLeg = leg1Steps ? 1 : 2;
    frame = 0;
    if (life < 1) {
        state = Vespa2State::Collapse;
    } else if (leg1Steps && x + 64 >= CameraX + 320) {
        state = Vespa2State::TakePosition;
    }
}

void Vespa2Task::WalkLeft() {
    // The targets -150 and 210 degrees are the same direction, each reached from its own sign. An
    // angle of exactly 0, or one outside both ranges, is left alone.
    if (bodyAngle > D(-150) && bodyAngle < 0) {
        Toward(bodyAngle, D(-150), D(3));
    } else if (bodyAngle > 0 && bodyAngle < D(210)) {
        Toward(bodyAngle, D(210), D(3));
    }
    while (gunAngle > D(180)) gunAngle -= D(360);
    while (gunAngle < D(-180)) gunAngle += D(360);
    // With the gun angle within -180 to 180, an angle outside -90 to 90 turns downward through 180
    // and snaps to 90 once it crosses in. Otherwise it eases to 90. Example: 270 normalises to -90
    // and rises 2.5 a frame, reaching 90 after 72 frames.
    if (gunAngle > D(90) || gunAngle < D(-90)) {
        gunAngle -= D(2.5);
        if (gunAngle >= D(-90) && gunAngle <= D(90)) gunAngle = D(90);
    } else {
        Toward(gunAngle, D(90), D(2.5));
    }
    const bool leg2Steps = stanceLeg == 1;
    // Leg 1 steps whenever stanceLeg is not 1. The standing knee here opens only to -120 degrees,
    // against -104 when walking right.
    if (!Step(!leg2Steps, D(-120), -1.0)) return;
    stanceLeg = leg2Steps ? 2 : 1;
    frame = 0;
    if (life < 1) {
        state = Vespa2State::Collapse;
    } else if (x - 64 <= CameraX) {
        state = Vespa2State::TakePosition;
    }
}

void Vespa2Task::TakePosition() {
    // On the right half, for the first 30 frames, all four joints ease back. A leg whose foot is
    // off the floor gets an extra +1 and -1 degree, and the gun turns to 270. The state then idles
    // until frame 50.
    if (x > kMiddleX && frame < 30) {
        thighAngle1 -= D(0.5);
        shinAngle1 -= D(0.5);
        thighAngle2 -= D(0.5);
        shinAngle2 -= D(0.5);
        if (!OnFloor(foot1)) {
            thighAngle1 += D(1);
            shinAngle1 -= D(1);
        } else if (!OnFloor(foot2)) {
            thighAngle2 += D(1);
            shinAngle2 -= D(1);
        }
        if (gunAngle < D(270)) {
            gunAngle += D(2);
        } else {
            gunAngle = D(270);
        }
        return;
    }
    // On the left half only the gun turns. Toward lands exactly on 90, so the equality test ends
    // the turn, and frame keeps counting meanwhile.
    if (x <= kMiddleX && gunAngle != D(90)) {
        Toward(gunAngle, D(90), D(2));
        return;
    }
    if (frame >= 50) {
        frame = 0;
        state = life < 1 ? Vespa2State::Collapse
                         : (x > kMiddleX ? Vespa2State::Swing : Vespa2State::Laser);
    }
}

void Vespa2Task::Laser() {
    // The gun is exactly 90 only after TakePosition on the left half, so the left half is where
    // the lasers fly right.
    const bool right = gunAngle == D(90);
    if (frame < 38) {
        charging = 1;
        if (frame % 4 == 0) {
            const int i = GetRandom(2);
            const int j = (i + 1) % 3;
            const int32_t keep = glowColor[i];
            glowColor[i] = glowColor[j];
            glowColor[j] = keep;
        }
        return;
    }
    // Lasers fire on frames with frame % 36 == 2. Facing right these are 38, 74, 110 and 146, four
    // turning lasers. Facing left only frame 38 qualifies, one long straight laser.
    if ((frame < 160 && right) || frame < 72) {
        charging = 0;
        if (frame % 36 == 2 && life >= 1) {
            MapObject laser = laserRecord;
            laser.y = TruncToInt(gunPoint[1]) - 3;
            if (right) {
                // A laser that flies right and turns.
                laser.x = TruncToInt(gunPoint[0]) + 40;
                // VLLaserTask reads 204 as a turning laser at speed 4. With w 32 and the record's
                // h of 6 it is horizontal.
                laser.parameter = 204;
                laser.w = 32;
            } else {
                laser.x = TruncToInt(gunPoint[0]) - 48;
                laser.parameter = -4;
                laser.w = 72;
            }
            CreateMapObjectTask(map, laser);
            PlaySE(kSELaser);
        }
        return;
    }
    volleyCount += 1;
    frame = 0;
    if (life < 1) {
        state = Vespa2State::Collapse;
    } else {
        // From the right half the cycle is Swing, Recover, Laser, Swing, Recover, Laser, then
        // Gather. Facing right it gathers after one volley.
        state = (right || volleyCount == 2) ? Vespa2State::Gather : Vespa2State::Swing;
    }
}

void Vespa2Task::Swing() {
    phase = 20;  // faster bouncing rings while it swings
    // value is the swing's angular speed. It gains 0.5 degrees a frame until the body passes 36
    // degrees, then loses it. Once it reaches -3 degrees the body coasts until it drops to -30,
    // which ends the swing.
    bodyAngle += value;
    if (value > D(-3) && bodyAngle > D(-30)) {
        if (bodyAngle < D(36)) {
            value += D(0.5);
        } else {
            value -= D(0.5);
        }
    } else if (bodyAngle <= D(-30)) {
        state = Vespa2State::Recover;
        value = 0.0;
    }
}

void Vespa2Task::Gather() {
    volleyCount = 0;
    fireMode = 0;
    // Laser resets frame to 0 and Update adds 1, so this is the first Gather call. Leg A is picked
    // here as the foot lying toward the arena middle: the left foot on the right half, the right
    // foot on the left half.
    if (frame == 1) {
        if (x >= kMiddleX) {
            phase = foot1[0] <= foot2[0] ? 1 : 2;
        } else {
            phase = foot1[0] > foot2[0] ? 1 : 2;
        }
    }
    // Phase 1 brings leg 1 under the body, phase 2 leg 2.
    const bool first = phase == 1;
    double& thighA = first ? thighAngle1 : thighAngle2;
    double& shinA = first ? shinAngle1 : shinAngle2;
    double& thighB = first ? thighAngle2 : thighAngle1;
    double& shinB = first ? shinAngle2 : shinAngle1;
    const double* footA = first ? foot1 : foot2;
    const double* footB = first ? foot2 : foot1;
    const double kneeA = KneeAngle(first ? 1 : 2);
    const double kneeB = KneeAngle(first ? 2 : 1);
    bool moved = false;
    // On the left half, negative body angles are raised by 360. The body then turns down 1 degree
    // a frame to 180, or is set to 180 at once if already at or below it. While foot A is right of
    // the hip, knee A closes to -90, knee B opens to -120 and leg A swings back.
    if (x < kMiddleX) {
        if (bodyAngle < 0) bodyAngle += D(360);
        if (bodyAngle > D(180)) {
            bodyAngle -= D(1);
        } else {
            bodyAngle = D(180);
        }
        if (hip[0] < footA[0]) {
            moved = true;
            if (kneeA < D(-90)) {
                thighA -= D(1.5);
                shinA += D(1.5);
            }
            if (kneeB > D(-120)) {
                thighB += D(1);
                shinB -= D(1);
            }
            thighA += D(1.5);
            shinA += D(1.5);
        }
    } else {
        // On the right half the body returns to 0 at 1 degree a frame. Foot B is brought back to
        // the hip first, then foot A, if it is left of the hip, is swung under it.
        if (bodyAngle > 0) {
            bodyAngle -= D(1);
        } else {
            bodyAngle = 0.0;
        }
        if (footB[0] > hip[0]) {
            moved = true;
            thighB += D(1);
            shinB += D(1);
        } else if (hip[0] > footA[0]) {
            moved = true;
            if (kneeA < D(-90)) {
                thighA -= D(1.5);
                shinA += D(1.5);
            }
            thighA -= D(1.5);
            shinA -= D(1.5);
        }
    }
    // The gather ends on the first frame when neither leg needed to move.
    if (moved) return;
    phase = 0;
    if (life < 1) {
        state = Vespa2State::Collapse;
        frame = 0;
    } else {
        state = Vespa2State::CrouchToLeap;
    }
}

void Vespa2Task::Recover() {
    // Phase goes back to 0 here, so the rings lose the swing's extra speed when firing resumes.
    if (bodyAngle < D(24)) {
        bodyAngle += D(3);
        return;
    }
    state = Vespa2State::Laser;
    frame = 0;
    phase = 0;
}

void Vespa2Task::CrouchToLeap() {
    // phase counts how many of the four joints sit at their crouch targets this frame, and all
    // four must be there in one call.
    phase = 0;
    StepOrSet(thighAngle1, D(110), -D(3), phase);
    StepOrSet(shinAngle1, D(250), D(3), phase);
    StepOrSet(thighAngle2, D(110), -D(3), phase);
    StepOrSet(shinAngle2, D(250), D(3), phase);
    if (phase == 4) {
        state = Vespa2State::Leap;
        frame = 0;
        phase = 0;
    }
}

void Vespa2Task::Leap() {
    // After a pause of 12 frames the legs straighten at 9 degrees a frame until all four joints
    // read 180.
    if (frame < 13) return;
    phase = 0;
    StepOrSet(thighAngle1, D(180), D(9), phase);
    StepOrSet(thighAngle2, D(180), D(9), phase);
    StepOrSet(shinAngle1, D(180), -D(9), phase);
    StepOrSet(shinAngle2, D(180), -D(9), phase);
    if (phase != 4) return;
    grounded = 0;
    speedY = -5.8;
    frame = 0;
    // The jump reaches the far side (x 256 or 64) in about a second.
    speedX = x < kMiddleX ? (256 - x) / 65 : (64 - x) / 69;
    // value holds both the spin direction and the angle spun so far. Gather leaves the body at
    // exactly 0 on the right half, giving a positive spin, and at 180 on the left half, giving a
    // negative one.
    value = bodyAngle == 0 ? D(1) : D(-1);
    state = Vespa2State::Jump;
}

void Vespa2Task::Jump() {
    if (Landing()) {
        speedX = speedY = value = 0.0;
        // Four passes bring the body angle within -360 to 360 degrees before the crouch, which
        // itself adds at most one turn.
        for (int i = 0; i < 4; ++i) {
            if (bodyAngle > D(360)) {
                bodyAngle -= D(360);
            } else if (bodyAngle < D(-360)) {
                bodyAngle += D(360);
            }
        }
        fireMode = 0;
        state = Vespa2State::Crouch;
        // param 1 makes the next Rise choose its walk by the side of the middle instead of by the
        // player.
        param = 1.0;
        PlaySE(kSEQuake);
        grounded = 1;
        return;
    }
    fireMode = 3;
    // The spin is about 14.6 degrees a frame. It continues while the angle turned, kept in value,
    // is under 900 degrees: about 62 frames, or two and a half turns.
    const double spin = 10 * kPi / 123;
    if (value > 0 && value < D(900)) {
        bodyAngle += spin;
        gunAngle += spin;
        value += spin;
    }
    if (value < 0 && value > D(-900)) {
        bodyAngle -= spin;
        gunAngle -= spin;
        value -= spin;
    }
    for (double* a : {&bodyAngle, &gunAngle}) {
        if (*a > D(360)) {
            *a -= D(360);
        } else if (*a < D(-360)) {
            *a += D(360);
        }
    }
    // Leg 2 relaxes toward 135 and 225 degrees faster than leg 1, pi/160 against pi/220 a frame.
    if (thighAngle1 > D(135)) thighAngle1 -= kPi / 220;
    if (shinAngle1 < D(225)) shinAngle1 += kPi / 220;
    if (thighAngle2 > D(135)) thighAngle2 -= kPi / 160;
    if (shinAngle2 < D(225)) shinAngle2 += kPi / 160;
    speedY += 0.2;
}

void Vespa2Task::Collapse() {
    for (int leg = 1; leg <= 2; ++leg) {
        // Each knee opens toward -135 degrees at half a degree a frame.
        if (KneeAngle(leg) > D(-135)) {
            double& thigh = leg == 1 ? thighAngle1 : thighAngle2;
            double& shin = leg == 1 ? shinAngle1 : shinAngle2;
            thigh += D(0.5);
            shin -= D(0.5);
        }
    }
    // Each foot is drawn under the body; once it stands there the shaking
    // starts (leg 1 waits longer than leg 2).
    for (int leg = 1; leg <= 2; ++leg) {
        const double* foot = leg == 1 ? foot1 : foot2;
        double& thigh = leg == 1 ? thighAngle1 : thighAngle2;
        double& shin = leg == 1 ? shinAngle1 : shinAngle2;
        const int32_t fx = TruncToInt(foot[0]);
        const int32_t bx = TruncToInt(x);
        // Foot and body are compared after truncation, so the shake needs an exact pixel match.
        // Either leg meeting its condition starts it.
        if (fx > bx) {
            thigh += D(0.25);
            shin += D(0.25);
        } else if (fx < bx) {
            thigh -= D(0.25);
            shin -= D(0.25);
        } else if (frame >= (leg == 1 ? 181 : 121)) {
            frame = 0;
            param = D(9);
            phase = 0;
            state = Vespa2State::Shake;
        }
    }
}

void Vespa2Task::Shake() {
    // frame is reset at each phase change, so an explosion and an orange ring appear at the start
    // of each of the three phases. The colour is passed as the task's parameter.
    if (frame == 1) {
        PlaySE(kSEExplode);
        const int32_t cx = TruncToInt(x) + GetRandom(48) - 24;
        const int32_t cy = TruncToInt(y) + GetRandom(48) - 24;
        CreateTask(static_cast<int32_t>(Orange()), map, kTypeCircleEffect, cx, cy);
    }
    // param is the rotation per frame and shrinks by 0.25 degrees each frame. Phase 0 turns the
    // body negative, starting at 9 degrees a frame. Phase 1 turns it back, and phase 2 turns it
    // negative again while the legs close, until BreakUp at frame 150.
    if (phase % 2 == 1) {
        bodyAngle += param;
        gunAngle += param;
    } else {
        bodyAngle -= param;
        gunAngle -= param;
    }
    if (param > 0) param -= D(0.25);
    if ((frame >= 81 && phase == 0) || (frame >= 41 && phase == 1)) {
        frame = 0;
        phase += 1;
        // Example: pi over 15 to 25 is 12 to 7.2 degrees a frame.
        param = kPi / (15 + GetRandom(10));
    } else if (phase == 2) {
        thighAngle2 -= D(0.15);
        shinAngle2 += D(0.15);
        thighAngle1 -= D(0.15);
        shinAngle1 += D(0.15);
        if (frame == 150) BreakUp();
    }
}

void Vespa2Task::BreakUp() {
    state = Vespa2State::FallAway;
    frame = 0;
    phase = 0;
    // The sign comes from GetRandom(1), which gives 0 or 1, mapped to -1 or +1. The size is pi
    // over 15 to 25.
    const int32_t slow = 15 + GetRandom(10);
    const double s = 2 * GetRandom(1) - 1;
    param = s * kPi / slow;
    speedY = -4.0;
    PlaySE(kSEExplode);
    const int32_t cx = TruncToInt(x) + GetRandom(64) - 32;
    const int32_t cy = TruncToInt(y) + GetRandom(64) - 32;
    CreateTask(static_cast<int32_t>(Orange()), map, kTypeCircleEffect, cx, cy);

    struct Piece {
        const double* a;
        const double* b;  // the piece sits at the middle of a and b
        int32_t cellX, cellY, w, h;
        double vx, vy;
        double angle;
        bool turns;
    };
    // The pieces are the two thighs, two shins, two knee joints and two feet. Each sits at the
    // midpoint of its end points, leg 1's pieces fly right and leg 2's fly left, and the knee
    // joints do not turn.
    const Piece table[8] = {
        {hip, knee1, 48, 128, 16, 48, 4.5, -4, thighAngle1, true},
        {hip, knee2, 48, 128, 16, 48, -4.5, -4, thighAngle2, true},
        {knee1, foot1, 48, 128, 16, 48, 2.5, -3, shinAngle1, true},
        {knee2, foot2, 48, 128, 16, 48, -2.5, -3, shinAngle2, true},
        {knee1, knee1, 32, 192, 32, 32, 3.5, -3.5, 0, false},
        {knee2, knee2, 32, 192, 32, 32, -3.5, -3.5, 0, false},
        {foot1, foot1, 0, 224, 64, 32, 1.5, -2.5, 0, true},
        {foot2, foot2, 0, 224, 64, 32, -1.5, -2.5, 0, true},
    };
    for (int i = 0; i < 8; ++i) {
        const Piece& p = table[i];
        // Each turning piece spins at pi over 45 to 75 per frame, with a random sign.
        const int32_t slowTurn = 45 + GetRandom(30);
        const double sign = 2 * GetRandom(1) - 1;
        const double r = sign * kPi / slowTurn;
        const int32_t px = TruncToInt((p.a[0] + p.b[0]) / 2);
        const int32_t py = TruncToInt((p.a[1] + p.b[1]) / 2);
        pieces[i].reset(new FallingObjectTask(graph, px, py, p.cellX, p.cellY, p.w, p.h, drawLayer,
                                              p.vx, p.vy, p.angle, p.turns ? r : 0.0));
    }
}

void Vespa2Task::FallAway() {
    grounded = 0;
    bodyAngle += param;
    gunAngle += param;
    // The body's spin decays by 2 percent a frame as it falls.
    param *= 0.98;
    speedY += 0.2;
    // phase is reused to count pieces below y 360. The stage result is created once the body and
    // all eight pieces are below that line.
    phase = 0;
    for (const auto& piece : pieces) {
        if (piece == nullptr) continue;
        piece->Update();
        if (piece->y > 360) phase += 1;
    }
    if (y > 360 && phase == 8) {
        dead = 1;
        CreateTask(0, map, kTypeStageResult, 0, 0);
    }
}

// ------------------------------------------------------------ per frame

void Vespa2Task::Fire() {
    // Modes 1 and 2 fire every third frame, mode 3 (jumping) fires every frame, and mode 0 is
    // silent. The ring starts at the muzzle, and its w and h carry an aim point at body offset
    // -88, turned with bodyAngle.
    if (fireMode == 0 || (frame % 3 != 0 && fireMode != 3)) return;
    double muzzle[2];
    Offset(muzzle, x, y, bodyAngle, -56, 14);
    MapObject ring = fireRecord;
    ring.x = TruncToInt(muzzle[0]);
    ring.y = TruncToInt(muzzle[1]);
    double target[2];
    if (fireMode == 1) {
        // Mode 1 spreads the aim from -2 to 29 along the body's second axis.
        Offset(target, x, y, bodyAngle, -88, GetRandom(31) - 2);
        ring.parameter = 20;
    } else if (fireMode == 3) {
        Offset(target, x, y, bodyAngle, -88, 14);
        ring.parameter = 20;
    } else if (fireMode == 2) {
        // A bouncing ring; the swing's phase 20 makes it faster.
        ring.parameter = -6 - phase - GetRandom(19);
        Offset(target, x, y, bodyAngle, -88, 14);
    } else {
        return;
    }
    ring.w = TruncToInt(target[0]);
    ring.h = TruncToInt(target[1]);
    CreateMapObjectTask(map, ring);
}

void Vespa2Task::PlaceHitParts() {
    const double a = bodyAngle;
    const int32_t ix = TruncToInt(x);
    const int32_t iy = TruncToInt(y);
    // The eight parts are created on the first call only, in the starting pose. Below, each is
    // moved every frame: three armour segments, the gun circle, two soles and two shins.
    if (hitParts[0] == nullptr) {
        const MapObject records[8] = {
            Record(kTypeHitBox, kHitSegment, ix + 8, iy - 34, 38, 13),
            Record(kTypeHitBox, kHitSegment, ix + 46, iy - 22, 15, 15),
            Record(kTypeHitBox, kHitSegment, ix + 59, iy - 4, 10, 35),
            Record(kTypeHitBox, kHitCircle, ix + 61, iy + 39, 9, 0),
            Record(kTypeHitBox, kHitSegment, TruncToInt(foot1[0]) - 16, TruncToInt(foot1[1]) + 8,
                   24, -9),
            Record(kTypeHitBox, kHitSegment, TruncToInt(foot2[0]) - 16, TruncToInt(foot2[1]) + 8,
                   24, -9),
            Record(kTypeHitBox, kHitSegment, TruncToInt(knee1[0]) - 4, TruncToInt(knee1[1]), 0,
                   -48),
            Record(kTypeHitBox, kHitSegment, TruncToInt(knee2[0]) - 4, TruncToInt(knee2[1]), 0,
                   -48),
        };
        for (int i = 0; i < 8; ++i) {
            hitParts[i].reset(new OnlyCollisionTask(records[i]));
            hitParts[i]->shotProof = 1;
        }
    }
    double r[2];
    // The body's own circle is offset by (-4, -4), turned with the body.
    RotatePoint(r, -4, -4, 0.0, 0.0, a);
    hitX = TruncToInt(r[0]);
    hitY = TruncToInt(r[1]);

    // The three armour segments and the gun turn with the body.
    const double armour[3][4] = {{8, -34, 46, -21}, {46, -22, 61, -7}, {59, -4, 69, 31}};
    for (int i = 0; i < 3; ++i) {
        double p[2], q[2];
        Offset(p, x, y, a, armour[i][0], armour[i][1]);
        Offset(q, x, y, a, armour[i][2], armour[i][3]);
        SetSegment(hitParts[i].get(), p[0], p[1], q[0], q[1]);
    }
    double g[2];
    // The gun circle sits at the same body offset, (61, 39), as gunPoint.
    Offset(g, x, y, a, 61, 39);
    hitParts[3]->x = g[0];
    hitParts[3]->y = g[1];
    // The soles keep a fixed slant; the shins follow their angles.
    const double* feet[2] = {foot1, foot2};
    for (int i = 0; i < 2; ++i) {
        OnlyCollisionTask* sole = hitParts[4 + i].get();
        sole->x = feet[i][0] - 16;
        sole->y = feet[i][1] + 8;
        sole->hitX = sole->hitY = 0;
        sole->hitWidth = sole->width = 24;
        sole->hitHeight = sole->height = -9;
    }
    const double* knees[2] = {knee1, knee2};
    const double shins[2] = {shinAngle1, shinAngle2};
    for (int i = 0; i < 2; ++i) {
        double p[2], q[2];
        Offset(p, knees[i][0], knees[i][1], shins[i], -4, 0);
        Offset(q, knees[i][0], knees[i][1], shins[i], -4, -48);
        SetSegment(hitParts[6 + i].get(), p[0], p[1], q[0], q[1]);
    }
    // Each part is updated and listed unless it has died. This loop dereferences all eight, which
    // the first call created.
    for (const auto& part : hitParts) {
        part->Update();
        if (!part->dead) AddToHitList(*part);
    }
}

void Vespa2Task::Defeated() {
    fireMode = 0;
    if (frame % 4 == 0) {
        // The destroy sound stops once the body breaks up, but the explosions go on.
        if (frame % 8 == 0 && state < Vespa2State::FallAway) PlaySE(kSEDestroy);
        for (int i = 0; i < 4; ++i) {
            const int32_t ex = TruncToInt(x) + GetRandom(64) - 32;
            const int32_t ey = TruncToInt(y) + GetRandom(64) - 32;
            Explosion(map, drawLayer - 1, ex, ey);
        }
    }
    // Update calls this before copying life into previousLife, so this block runs only on the
    // frame life first drops below 1: the music stops and the defeat is counted once.
    if (previousLife >= 1) {
        pxtone_Tune_Stop();
        pxtone_Tune_Release();
        CountBossDefeat(10000);
    }
}

void Vespa2Task::Update() {
    switch (state) {
        case Vespa2State::Fall: Fall(); break;
        case Vespa2State::Crouch: Crouch(); break;
        case Vespa2State::Rise: Rise(); break;
        case Vespa2State::WalkRight: WalkRight(); break;
        case Vespa2State::WalkLeft: WalkLeft(); break;
        case Vespa2State::TakePosition: TakePosition(); break;
        case Vespa2State::Laser: Laser(); break;
        case Vespa2State::Swing: Swing(); break;
        case Vespa2State::Gather: Gather(); break;
        case Vespa2State::Recover: Recover(); break;
        case Vespa2State::CrouchToLeap: CrouchToLeap(); break;
        case Vespa2State::Leap: Leap(); break;
        case Vespa2State::Jump: Jump(); break;
        case Vespa2State::Collapse: Collapse(); break;
        case Vespa2State::Shake: Shake(); break;
        case Vespa2State::FallAway: FallAway(); break;
    }

    // Movement comes after the state method, so each state method sees the position from the
    // previous frame.
    x += speedX;
    y += speedY;
    damageFlash = static_cast<int8_t>(previousLife - life);
    if (damageFlash > 0) PlayHitSound(static_cast<uint8_t>(damageFlash), frame);
    if (life < 1) Defeated();
    previousLife = life;

    // From FallAway on, the leg points are no longer solved or pinned, and Draw skips the legs.
    if (state < Vespa2State::FallAway) {
        SolveLegs();
        // Pinning runs after solving and before lastFootX is stored, so the next frame pins
        // against the pinned position.
        if (grounded == 1) HoldLowerFoot();
        lastFootX[0] = foot1[0];
        lastFootX[1] = foot2[0];
    }
    Offset(gunPoint, x, y, bodyAngle, 61, 39);
    Fire();
    // Once life is gone, the hit parts are no longer placed, updated or listed.
    if (life >= 1) PlaceHitParts();

    frame += 1;
    if (!dead) AddToHitList(*this);
    AddToDrawList(*this);
}

// ------------------------------------------------------------------ draw

void Vespa2Task::Draw() {
    auto cell = [&](double cx, double cy, int sx, int sy, int w, int h, double angle) {
        DrawRectGraphRotated(TruncToInt(cx), TruncToInt(cy), sx, sy, w, h, 1.0, angle, graph, 1, 0);
    };
    auto limb = [&](const double* a, const double* b, double angle) {
        cell((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 48, 128, 16, 48, angle);
    };
    // Leg 2 is drawn behind the gun and body, and leg 1 and the hip joint in front of them.
    if (state < Vespa2State::FallAway) {
        // The back leg is shaded darker toward the hip.
        SetDrawBrightness(128, 128, 128);
        limb(hip, knee2, thighAngle2);
        SetDrawBrightness(160, 160, 160);
        limb(knee2, foot2, shinAngle2);
        cell(knee2[0], knee2[1], 32, 192, 32, 32, 0.0);
        SetDrawBrightness(192, 192, 192);
        cell(foot2[0], foot2[1], 0, 224, 64, 32, 0.0);
        SetDrawBrightness(255, 255, 255);
    }
    cell(gunPoint[0], gunPoint[1], 80, 128, 16, 80, gunAngle);
    if (damageFlash > 0 && life > 0) BeginHitTint(static_cast<uint8_t>(damageFlash));
    cell(x, y, 0, 0, 144, 112, bodyAngle);
    SetDrawBrightness(255, 255, 255);
    if (state < Vespa2State::FallAway) {
        limb(hip, knee1, thighAngle1);
        limb(knee1, foot1, shinAngle1);
        cell(knee1[0], knee1[1], 32, 192, 32, 32, 0.0);
        cell(foot1[0], foot1[1], 0, 224, 64, 32, 0.0);
        cell(hip[0], hip[1], 32, 192, 32, 32, 0.0);
    }
    if (charging == 1) {
        // The charge glow sits 40 from the gun point on the side the gun faces, near where the
        // lasers appear (40 to the right or 48 to the left).
        const int gx = TruncToInt(gunPoint[0]) + (gunAngle == D(90) ? 40 : -40);
        DrawCircle(gx, TruncToInt(gunPoint[1]), 3 + 3 * ((frame / 2) % 2),
                   GetColor(glowColor[0], glowColor[1], glowColor[2]), 1);
    }
}

}  // namespace brennic
