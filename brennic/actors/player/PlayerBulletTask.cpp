#include "actors/player/PlayerBulletTask.h"

#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/TaskLists.h"
#include "kit/DxLib.h"

namespace brennic {
namespace {

constexpr double kShotSpeed = 8.0;
constexpr double kLeadFactor = 2.4;  // the shot starts 19.2 pixels ahead of the gun
constexpr int32_t kMaxRadius = 16;
constexpr int kShotLayer = 8;

}  // namespace

PlayerBulletTask::PlayerBulletTask(const MapObject& record, const double direction[2])
    : Character(record) {
    drawLayer = kShotLayer;
    hitShape = kHitCircle;
    // Under an event's scrolling the player's own fall is taken out again.
    const double compensation =
        (record.parameter != 0 && AutoScroll) ? record.parameter / 10.0 : 0.0;
    double velocity[2];
    GetAimVector(velocity, 0.0, 0.0, direction[0], direction[1], kShotSpeed);
    param = velocity[0];
    value = velocity[1];
    x += kLeadFactor * param;
    y += kLeadFactor * value - compensation;
    savedCameraX = CameraX;
    savedCameraY = CameraY;
    carryX = 0;
    carryY = 0;
}

void PlayerBulletTask::Update() {
    x += param;
    y += value;
    if (AutoScroll) {
        // Follow a moving camera; once it stops, move by its last step once more.
        if (CameraY == savedCameraY) {
            y += carryY;
            carryY = 0;
        } else {
            carryY = CameraY - savedCameraY;
            y += carryY;
        }
        if (CameraX == savedCameraX) {
            x += carryX;
            carryX = 0;
        } else {
            carryX = CameraX - savedCameraX;
            x += carryX;
        }
    }
    if (width < kMaxRadius) width += frame % 2;
    ++frame;
    if (x < CameraX - 32 || x > CameraX + 352 || y > CameraY + 272 || y < CameraY - 32) dead = 1;
    hitWidth = width;
    savedCameraX = CameraX;
    savedCameraY = CameraY;
    if (life > 0) {
        DrawList[kShotLayer].Add(this);
    } else {
        dead = 1;  // it hit something: not drawn again
    }
}

void PlayerBulletTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ADD, 160);
    DrawCircle(TruncToInt(x) - CameraX, TruncToInt(y) - CameraY, width,
               static_cast<unsigned int>(height), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
