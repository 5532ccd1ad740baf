/*
 * Spawns the big bird's fireball, which flies along an angle at speed 4 and flashes between two
 * cells. It turns back once when a strong attack strikes it.
 */
#include "actors/FireBallTask.h"

#include <cmath>

#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/TypeIds.h"

namespace oskvald {

FireBallTask::FireBallTask(double px, double py, double a) : Character(kTypeNone, 0, 0) {
    x = px;
    y = py;
    graph = charGHandle::GetCharGraph("bigbird");
    cellX = 128;
    width = height = 16;
    hitShape = kShapeCircle;
    hitX = hitY = 8;
    hitWidth = 6;
    power = 1;
    drawLayer = 10;
    double v[2];
    // The aim point lies 100 pixels along the angle; for example, a = 0 gives (x, y - 100), which
    // is straight up.
    GetAimVector(v, x, y, x + 100 * std::sin(a), y - 100 * std::cos(a), 4.0);
    speedX = v[0];
    speedY = v[1];
    AppendToGroup(kGroupEnemyShot);
}

void FireBallTask::Update() {
    // CheckGroupHits sets 3 when a strong attack touches a shot. Setting power to 2 turns the shot
    // against enemies, and the power == 1 test keeps this from running twice.
    if (power == 1 && hitReceived == 3) {
        power = 2;
        PlaySE(kSeReflect);
        speedX *= -2;
        speedY *= -2;
    }
    if (x + width < CameraX - 16 || x > CameraX + 336 || y + height < CameraY - 16 ||
        y > CameraY + 256)
        dead = 1;
    cellX = 128 + ((frame / 4) % 2) * 16;
    x += speedX;
    y += speedY;
    ++frame;
    JoinDrawList();
}

}  // namespace oskvald
