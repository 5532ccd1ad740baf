/*
 * Moves a pod on an arm about a centre that its owner sets each frame. Update acts on `mode` and
 * turns `angle` by speedY. It then wraps the angle into -pi..pi, and Place turns it into a cell
 * position. Extend and StopUpright fall back to Idle by themselves; other mode changes come from
 * the owner.
 */
#include "actors/bosses/patriot/PatriotOptionTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kArmLength = 56.0;
constexpr double kSpinTurn = 0.06283185307179587;  // one revolution in 100 frames
constexpr double kSnapLow = 1.5393804002589986;    // 1.8 degrees either side of upright
constexpr double kSnapHigh = 1.6022122533307945;
}  // namespace

PatriotOptionTask::PatriotOptionTask(MapData* map_, double cx, double cy, uint8_t side_)
    : Character(Record(kTypePart, 0, static_cast<int32_t>(cx) - 12, static_cast<int32_t>(cy) - 12,
                       24, 24)),
      side(side_),
      centreX(cx),
      centreY(cy),
      angle(kPi / 2) {
    map = map_;
    graph = SheetOf(map, "patriot");
    drawLayer = 13;
    cellX = 64;
    cellY = 56;
    hitShape = kHitCircle;
    hitX = 12;
    hitY = 12;
    hitWidth = 10;
    hitHeight = 10;
    life = 100;
    shotProof = 1;
    speedY = 0.0;
}

void PatriotOptionTask::Place() {
    // Side 1 adds half a turn, so the pods sit opposite each other, and the minus 12 centres the
    // 24 x 24 cell. E.g. angle pi/2 and arm 56 put side 0 at centreX + 44 and side 1 at centreX -
    // 68.
    const double dir = angle - side * kPi;
    x = centreX + armLength * std::sin(dir) - 12;
    y = centreY - armLength * std::cos(dir) - 12;
}

void PatriotOptionTask::Update() {
    switch (mode) {
        case kExtend:
            // At 2 px a frame the 56-px arm is reached in 28 frames.
            armLength += 2;
            if (armLength >= kArmLength) {
                armLength = kArmLength;
                mode = kIdle;
            }
            break;
        case kIdle:
            speedY = 0.0;
            // Resetting frame makes the next Fire spell shoot on its first frame, since 0 % 3 is
            // 0.
            frame = 0;
            break;
        case kSpinRight: speedY = kSpinTurn; break;
        case kSpinLeft: speedY = -kSpinTurn; break;
        case kStopUpright:
            // Turning goes on until the angle enters the narrow window around either upright
            // reading, +pi/2 or -pi/2; both snap to +pi/2.
            if ((angle > kSnapLow && angle < kSnapHigh) ||
                (angle > -kSnapHigh && angle < -kSnapLow)) {
                angle = kPi / 2;
                speedY = 0.0;
                mode = kIdle;
            }
            break;
        case kFire:
            if (frame % 3 == 0) {
                const int32_t ix = static_cast<int32_t>(x);
                const int32_t iy = static_cast<int32_t>(y);
                // Aims 100 px below with a random horizontal shift of GetRandom(96) - 43.
                const int32_t aimX = ix + GetRandom(96) - 43;
                CreateMapObjectTask(
                    map, Record(kTypeSmallFireBall, 15, ix + 5, iy + 18, aimX, iy + 100));
            }
            frame += 1;
            break;
        case kBurst:
            // drawLayer doubles as a once-only flag: the first Burst frame sets it to 0, so the
            // sound and the three explosions happen once.
            if (drawLayer == 13) {
                drawLayer = 0;
                PlaySE(kSEDestroy);
                for (int i = 0; i < 3; ++i) {
                    Explosion(map, 0, static_cast<int32_t>(x) - 4, static_cast<int32_t>(y) - 4);
                }
            }
            break;
        default: break;
    }

    angle += speedY;
    if (angle > kPi) angle -= 2 * kPi;
    if (angle < -kPi) angle += 2 * kPi;
    Place();

    // A bursting pod joins neither list, so it is no longer drawn or touched.
    if (mode != kBurst) {
        if (!dead) AddToHitList(*this);
        AddToDrawList(*this);
    }
}

}  // namespace brennic
