/*
 * Flies a feather shot along its angle at a steady speed and draws it rotated by that angle. A
 * hitReceived of 3 at power 1 reflects it back at double speed and power 2, once only. It is
 * removed once 16 pixels outside a 320 x 240 view.
 */
#include "actors/FeatherBulletTask.h"

#include <cmath>

#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace oskvald {

FeatherBulletTask::FeatherBulletTask(double px, double py, double a) : Character(kTypeNone, 0, 0) {
    x = px;
    y = py;
    angle = a;
    graph = charGHandle::GetCharGraph("bigbird");
    cellX = 168;
    width = 5;
    height = 16;
    hitShape = kShapeCircle;
    hitWidth = 4;
    power = 1;
    drawLayer = 10;
    double v[2];
    // Aiming at a point 100 pixels along (sin a, -cos a) makes angle 0 point up and pi point down
    // on the screen, so the flight path follows the same angle the feather is drawn at.
    GetAimVector(v, x, y, x + 100 * std::sin(a), y - 100 * std::cos(a), 2.5);
    speedX = v[0];
    speedY = v[1];
    AppendToGroup(kGroupEnemyShot);
}

void FeatherBulletTask::Update() {
    if (power == 1 && hitReceived == 3) {
        power = 2;
        PlaySE(kSeReflect);
        speedX *= -2;
        speedY *= -2;
    }
    // The bounds are tested before the move, so the shot still moves and draws on the frame it is
    // marked dead.
    if (x - CameraX < -16 || x - CameraX > 336 || y - CameraY < -16 || y - CameraY > 256) dead = 1;
    x += speedX;
    y += speedY;
    ++frame;
    JoinDrawList();
}

void FeatherBulletTask::Draw() {
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         width, height, 1.0, angle, graph, 1);
}

}  // namespace oskvald
