/*
 * Spawns the owl's small aimed bullet, which flashes between cells 0 and 16. Once a strong attack
 * hits it, it turns back at double speed and can then hurt enemies.
 */
#include "actors/SmallRedBulletTask.h"

#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/TypeIds.h"

namespace oskvald {

SmallRedBulletTask::SmallRedBulletTask(double px, double py, double tx, double ty, double speed)
    : Character(kTypeNone, 0, 0) {
    x = px;
    y = py;
    graph = CommonHandles[kSystemSheet];
    width = height = 16;
    cellY = 48;
    hitShape = kShapeCircle;
    hitX = hitY = 8;
    hitWidth = 4;
    power = 1;
    drawLayer = 10;
    double v[2];
    GetAimVector(v, x + 8, y + 8, tx, ty, speed);
    speedX = v[0];
    speedY = v[1];
    AppendToGroup(kGroupEnemyShot);
}

void SmallRedBulletTask::Update() {
    // The power == 1 test lets the reflection happen only once.
    if (power == 1 && hitReceived == 3) {
        power = 2;
        PlaySE(kSeReflect);
        speedX *= -2;
        speedY *= -2;
    }
    cellX = ((frame / 4) % 2) * 16;
    x += speedX;
    y += speedY;
    // The bullet is removed once it is wholly outside the 320 by 240 view plus a 16-pixel margin.
    if (x + width < CameraX - 16 || x > CameraX + 336 || y + height < CameraY - 16 ||
        y > CameraY + 256)
        dead = 1;
    ++frame;
    JoinDrawList();
}

}  // namespace oskvald
