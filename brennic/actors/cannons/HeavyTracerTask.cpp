/*
 * Moves one heavy tracer between eight fixed corners under its controller's orders. Enter brings
 * it down to its own corner. Plan, called by the controller, picks the next corner and a per-frame
 * turn. Update then turns the tracer (mode 2), moves it (mode 3) and spins it while firing (mode
 * 4) until it settles in mode 0, where angle and corner are committed. frame advances only in the
 * active modes; counter always advances and drives the hit sound and the death blasts.
 */
#include "actors/cannons/HeavyTracerTask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTurnStep = 0.15707963267948966;  // 9 degrees
constexpr double kSideAngle = 81 * kPi / 180;
constexpr double kWrapLimit = 3.9269908169872414;  // 5 pi / 4
constexpr double kFloorY = 1208;
constexpr double kCornerXs[4] = {824, 888, 968, 1032};
}  // namespace

double HeavyTracerTask::CornerX(int32_t c) {
    // Corners 5..8 reuse the same columns: corner 6 maps to index 1, x 888. Any other number gives
    // x 0.
    return c >= 1 && c <= 8 ? kCornerXs[(c - 1) % 4] : 0.0;
}
double HeavyTracerTask::CornerY(int32_t c) { return c >= 5 ? kFloorY - 128 : kFloorY; }

HeavyTracerTask::HeavyTracerTask(MapData* map_, int32_t kind_, int32_t x_, int32_t y_)
    : Character(Record(kTypeHeavyTracer, 0, x_, y_, 48, 48)) {
    map = map_;
    graph = SheetOf(map, "tracer");
    cellX = 48;
    cellY = 0;
    drawLayer = 11;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 20;
    hitHeight = 0;
    life = 200;
    lastLife = 200;
    kind = kind_;
    fanRecord = Record(kTypeSmallFireBall, 16, 0, 0, 0, 0);
}

void HeavyTracerTask::Plan(int32_t turnType, double speed_, int32_t turnFrames_) {
    speed = speed_;
    turnFrames = turnFrames_;
    int32_t next = corner;
    // A corner matched by no rule stays put, which makes Move turn the order into a spin in place.
    auto rule = [&](int32_t from, int32_t to) {
        if (corner == from) next = to;
    };
    if (speed == 3.6) {
        rule(5, 7), rule(8, 6), rule(2, 1), rule(3, 4);
    } else if (turnType == 1) {
        rule(2, 3), rule(3, 4), rule(5, 1), rule(8, 6);
    } else if (turnType == 2) {
        rule(2, 1), rule(3, 2), rule(5, 7), rule(8, 4);
    } else if (turnType == 3) {
        rule(1, 5), rule(4, 8), rule(6, 2), rule(7, 3);
    }
    nextCorner = next;
    const int32_t d = next - corner;
    if (d == 1 || d == 2) {
        targetAngle = -kPi / 2;
    } else if (d == -1 || d == -2) {
        targetAngle = kPi / 2;
    } else if (d == 4) {
        targetAngle = 0.0;
    } else if (d == -4) {
        targetAngle = kPi;
    } else {
        targetAngle = angle;
    }
    const double diff = targetAngle - angle;
    if (diff > kWrapLimit) {
        // Turns the short way round. From angle -pi/2 to target pi the diff is 3pi/2, so the step
        // is -(pi/2)/turnFrames and the turn ends at -pi.
        turnStep = -(targetAngle + angle) / turnFrames;
    } else if (diff <= -kWrapLimit) {
        turnStep = (targetAngle + angle) / turnFrames;
    } else {
        turnStep = diff / turnFrames;
    }
}

// Down to the floor, a quarter turn toward its corner, then a slide there.
void HeavyTracerTask::Enter() {
    const double cx = CornerX(kind + 1);
    if (y < kFloorY) {
        y = std::min(y + 2, kFloorY);
    } else if (std::fabs(angle) < kSideAngle - 1e-9) {
        angle += cx < x ? kTurnStep : -kTurnStep;
    } else if (std::fabs(cx - x) > 2) {
        x += cx < x ? -2 : 2;
    } else {
        x = cx;
        corner = nextCorner = kind + 1;
        targetAngle = angle;
        // targetAngle is set to the current angle so that mode 0 keeps it.
        mode = 0;
    }
}

void HeavyTracerTask::Move() {
    const double e = speed;
    const int32_t d = nextCorner - corner;
    const bool middle = (corner == 2 && nextCorner == 3) || (corner == 3 && nextCorner == 2);
    // The rates make every trip fit its frame budget. At speed 2, a 64-pixel neighbour step at
    // 16/9 per frame takes 36 frames, and so does the 80-pixel middle step at 20/9. The 144-pixel
    // two-corner trip and the 128-pixel vertical trip each take 72 frames.
    double rate = 8 * e / 9;
    if (middle) {
        rate = 10 * e / 9;
    } else if (std::abs(d) == 2) {
        rate = e;
    }
    if (d == 0) {
        mode = 4;
        Spin();
        return;
    }
    const double tx = CornerX(nextCorner), ty = CornerY(nextCorner);
    if (tx != x) x += tx > x ? std::min(rate, tx - x) : -std::min(rate, x - tx);
    if (ty != y) y += ty > y ? std::min(rate, ty - y) : -std::min(rate, y - ty);
    const bool sideStep = std::abs(d) == 1;
    // A step to a neighbour takes half the time; the rest is spent spinning.
    if (sideStep && frame + 1 >= 72 / e) {
        x = tx;
        y = ty;
        mode = 4;
    } else if (!sideStep && frame + 1 >= 144 / e) {
        x = tx;
        y = ty;
        mode = 0;
    }
}

void HeavyTracerTask::FireBall() {
    double from[2], to[2];
    // Angle 0 fires straight down: a ball goes from 24 pixels below the centre toward 200 below,
    // both points rotated by angle. w and h carry the target.
    RotatePoint(from, x, y + 24, x, y, angle);
    RotatePoint(to, x, y + 200, x, y, angle);
    MapObject shot = fanRecord;
    shot.x = static_cast<int32_t>(from[0] - 7);
    shot.y = static_cast<int32_t>(from[1] - 7);
    shot.w = static_cast<int32_t>(to[0] - 7);
    shot.h = static_cast<int32_t>(to[1] - 7);
    CreateMapObjectTask(map, shot);
}

void HeavyTracerTask::Spin() {
    if (frame >= 144 / speed) {
        mode = 0;
        return;
    }
    // One full turn takes 72/speed frames. The half left after a neighbour step is therefore
    // exactly one turn, and a spin in place from frame 0 is two turns.
    const double step = 2 * kPi / (72 / speed);
    angle += x - CameraX < 160 ? -step : step;
    if (angle > 2 * kPi) angle -= 2 * kPi;
    if (angle < -2 * kPi) angle += 2 * kPi;
    FireBall();
}

void HeavyTracerTask::Die() {
    const int32_t ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
    if (deathCounter <= 35) {
        if (deathCounter == 0) DefeatPoints += 600;
        Explosion(map, 10, ix + GetRandom(32) - 32, iy + GetRandom(32) - 32);
        if (deathCounter % 4 == 0) PlaySE(kSEDestroy);
        // Blinks by switching drawLayer every two frames.
        drawLayer = (deathCounter / 2) % 2 == 0 ? 0 : 11;
    } else if (deathCounter <= 47) {
        if (deathCounter == 36) PlaySE(kSEExplode);
        // The second blast sits 6 steps of 30 degrees, half a circle, from the first.
        for (int32_t c : {counter, counter + 6}) {
            Explosion(map, (c % 12) * 30 + 360, ix - 16, iy - 16);
            Explosion(map, (c % 12) * 30 + 1080, ix - 16, iy - 16);
        }
    } else {
        drawLayer = 0;
    }
    if (deathCounter < 48) deathCounter += 1;
}

void HeavyTracerTask::Update() {
    if (life < 1 && mode != 6) {
        mode = 6;
        deathCounter = 0;
    }
    switch (mode) {
        case 0:
            angle = targetAngle;
            corner = nextCorner;
            frame = 0;
            break;
        case 1: frame = 0; break;
        case 2:
            if (frame < turnFrames) {
                angle += turnStep;
            } else {
                mode = 1;
            }
            break;
        case 3: Move(); break;
        case 4: Spin(); break;
        case 5: Enter(); break;
        case 6: Die(); break;
        default: break;
    }
    // Modes 0 and 1 hold frame at 0, so a mode set by the controller always starts counting from
    // 0.
    if (mode != 0 && mode != 1) frame += 1;
    counter += 1;
    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, counter);
    lastLife = life;
    AddToDrawList(*this);
    // Hittable only while alive and once it has come down past 24 pixels above the camera top.
    if (Alive() && y > CameraY - 24) AddToHitList(*this);
}

void HeavyTracerTask::Draw() {
    BeginHitTint(flash);
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         width, height, 1.0, angle, graph, 1, turn);
    EndHitTint(flash);
}

}  // namespace brennic
