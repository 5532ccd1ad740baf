/*
 * Moves one white bullet in a straight line set by Aim. Once its life runs out it turns once by a
 * random angle, slows, and grows and fades until it is removed.
 */
#include "actors/bosses/sapiens/SapiensWhiteBulletTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

SapiensWhiteBulletTask::SapiensWhiteBulletTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeSapiensWhiteBullet, p, x_ - 16, y_ - 16, 32, 32)) {
    map = map_;
    graph = SheetOf(map, "sapiens");
    drawLayer = 11;
    cellX = 32;
    cellY = 352;
    hitShape = kHitCircle;
    hitX = 16;
    hitY = 16;
    hitWidth = 13;
    hitHeight = 0;
    life = 2;
    direction = p;
    Aim(5.0);
}

void SapiensWhiteBulletTask::Aim(double speed) {
    // Turns degrees clockwise from up into a target 100 pixels away: 90 gives a point to the right
    // (sin 1, cos 0), and 0 gives a point straight above.
    const double a = direction * kPi / 180.0;
    double v[2];
    GetAimVector(v, x, y, x + 100.0 * std::sin(a), y - 100.0 * std::cos(a), speed);
    speedX = v[0];
    speedY = v[1];
}

void SapiensWhiteBulletTask::Update() {
    if (y > CameraY + 240 || x > CameraX + 320 || x < CameraX - width) dead = 1;
    if (life <= 0) {
        if (!turned) {
            direction += 50 + GetRandom(260);
            Aim(4.0);
            turned = 1;
        }
        scale += 0.1;
        // Ten steps of 0.1 from 1.0 land a hair either side of 2.
        if (scale >= 2.0 - 1e-9 || scale <= 0.0) dead = 1;
    }
    x += speedX;
    y += speedY;
    frame += 1;
    AddToDrawList(*this);
    // A spent bullet still moves and draws but stays out of the hit list, so it cannot hit again
    // while fading.
    if (life > 0 && !dead) AddToHitList(*this);
}

void SapiensWhiteBulletTask::Draw() {
    // Alpha falls as the bullet grows: 144 at scale 1.0, 72 at 1.5 and 0 at 2.0.
    SetDrawBlendMode(KIT_BLEND_ADD, static_cast<int>((2.0 - scale) * 144));
    DrawRectGraphRotated(static_cast<int>(x + 16) - CameraX, static_cast<int>(y + 16) - CameraY,
                         cellX, cellY, width, height, scale, 0.0, graph, 1, turn);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
