/*
 * A 24 x 24 bullet spawned through CreateTask with its direction as parameter: the constructor
 * centres its record on the muzzle and aims it. Each Update moves it by the stored velocity;
 * leaving the arena box or a boss defeat zeroes its life. The first frame at zero life turns it
 * once by a random angle and marks the bounce in speedY. After that its width shrinks 3 a frame
 * until it dies, and Draw uses that width for both its fade and its growth.
 */
#include "actors/bosses/dixonius/DixoniusBulletTask.h"

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kSpeed = 4.0;
}  // namespace

DixoniusBulletTask::DixoniusBulletTask(int32_t parameter, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeDixoniusBullet, parameter, x_ - 12, y_ - 12, 24, 24)) {
    map = map_;
    graph = SheetOf(map, "dixonius");
    drawLayer = 11;
    cellX = 192;
    cellY = 48;
    hitShape = kHitCircle;
    hitX = hitY = 12;
    hitWidth = 10;
    hitHeight = 0;
    life = 3;
    direction = parameter;
    Aim();
}

void DixoniusBulletTask::Aim() {
    double target[2];
    // A point 100 above the origin is turned by the direction; GetAimVector then scales the way to
    // it to length kSpeed.
    RotatePoint(target, 0.0, -100.0, 0.0, 0.0, direction * kPi / 180.0);
    double v[2];
    GetAimVector(v, 0.0, 0.0, target[0], target[1], kSpeed);
    value = v[0];
    speedX = v[1];
}

void DixoniusBulletTask::Update() {
    x += value;
    y += speedX;
    if (x + 16 >= CameraX + 272 || x + 16 <= CameraX + 48 || y + 16 <= 32 || y + 16 >= 208 ||
        BossDefeated) {
        life = 0;
    }
    if (life <= 0) {
        if (speedY == 0.0) {
            // Turned by at least 50 degrees; speedY 1 keeps this to a single bounce.
            direction += 50 + GetRandom(260);
            Aim();
            speedY = 1.0;
        }
        // From width 24 this takes 8 frames; the bullet stays in the hit list until the frame it
        // is marked dead.
        width -= 3;
        if (width <= 0) dead = 1;
    }
    if (!dead) AddToHitList(*this);
    AddToDrawList(*this);
}

void DixoniusBulletTask::Draw() {
    // Alpha 6 * width: 144 at full size, fading to 0.
    SetDrawBlendMode(KIT_BLEND_ADD, 6 * width);
    // Scale (24 - width) / 20 + 1: 1.0 at full size, 2.05 at width 3, so it swells as it fades.
    DrawRectGraphRotated(TruncToInt(x) + 12 - CameraX, TruncToInt(y) + 12 - CameraY, 192, 48, 24,
                         24, (24 - width) / 20.0 + 1.0, 0.0, graph, 1, 0);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
