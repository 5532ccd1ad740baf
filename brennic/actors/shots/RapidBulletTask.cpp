/*
 * Moves a rapid bullet in one of four directions at 3 pixels per frame until it reaches its stop
 * coordinate. Reaching the stop, or being shot, drops life to 0 or below, and Update then switches
 * to an eight-frame puff whose velocity StartBurst picks once. Only a flying bullet is entered for
 * hits.
 */
#include "actors/shots/RapidBulletTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kFlightSpeed = 3.0;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

RapidBulletTask::RapidBulletTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "bullets");
    drawLayer = 10;
    cellX = 40;
    cellY = 6;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = record.w;
    hitHeight = 0;
    life = 1;
    width = 8;
}

void RapidBulletTask::Fly() {
    switch (height) {
        case 0:
            y -= kFlightSpeed;
            if (y < param) {
                y = param;
                // A life of -3 marks a bullet that stopped rather than being shot, which
                // StartBurst uses to skip the sound.
                life = -3;
            }
            break;
        case 1:
            y += kFlightSpeed;
            if (y > param) {
                y = param;
                life = -3;
            }
            break;
        case 2:
            x -= kFlightSpeed;
            if (x < param) {
                x = param;
                life = -3;
            }
            break;
        case 3:
            x += kFlightSpeed;
            if (x > param) {
                x = param;
                life = -3;
            }
            break;
        default: break;
    }
}

// The puff leaves at a random angle at least 50 degrees off the flight
// direction. It is taken only once: a shot bullet keeps its life of 0, and
// without the flag it would pick a new direction and replay the sound every
// frame.
void RapidBulletTask::StartBurst() {
    if (life >= -2) PlaySE(kSEShock);  // shot, not stopped
    int base = 0;
    switch (height) {
        case 1: base = 180; break;
        case 2: base = 270; break;
        case 3: base = 90; break;
        default: break;
    }
    // value becomes the x velocity and speedX the y velocity. For example, moving left (base 270)
    // with a random part of 0 gives 320 degrees, so x moves about -1.93 and y about -2.30 per
    // frame.
    const double a = (GetRandom(260) + base + 50) * kPi / 180.0;
    value = kFlightSpeed * std::sin(a);
    speedX = -kFlightSpeed * std::cos(a);
    burst = 1;
}

void RapidBulletTask::Update() {
    if (life > 0) Fly();
    if (life <= 0) {
        if (!burst) StartBurst();
        // width counts down from 8, so the puff lasts eight frames.
        width -= 1;
        x += value;
        y += speedX;
        if (width <= 0) dead = 1;
    }
    frame += 1;
    AddToDrawList(*this);
    if (!dead && life > 0) AddToHitList(*this);
}

void RapidBulletTask::Draw() {
    // As width falls, alpha fades and the scale grows. At width 4, alpha is 70 and the scale is
    // 1.5.
    SetDrawBlendMode(KIT_BLEND_ADD, alpha * width / 8);
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         16, 16, (8 - width) * 0.125 + 1, 0.0, graph, 1, 0);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
