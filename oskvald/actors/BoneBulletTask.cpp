/*
 * Moves a bone horizontally at a fixed speed, spinning through four 16-pixel cells, and removes it
 * once it leaves the view by 16 pixels. A hitReceived of 3 while at power 1 reflects it once, at
 * double speed and power 2.
 */
#include "actors/BoneBulletTask.h"

#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/TypeIds.h"

namespace oskvald {

BoneBulletTask::BoneBulletTask(double px, double py, double speed) : Character(kTypeNone, 0, 0) {
    x = px;
    y = py;
    speedX = speed;
    turn = speed < 0 ? 1 : 0;
    graph = charGHandle::GetCharGraph("skeleton");
    width = height = 16;
    cellY = 112;
    hitShape = kShapeCircle;
    hitX = hitY = 8;
    hitWidth = 6;
    power = 1;
    drawLayer = 10;
    AppendToGroup(kGroupEnemyShot);
}

void BoneBulletTask::Update() {
    if (power == 1 && hitReceived == 3) {
        power = 2;
        PlaySE(kSeReflect);
        // A speed of 1.5 becomes -3.
        speedX *= -2;
        turn = turn ? 0 : 1;
    }
    cellX = ((frame / 4) % 4) * 16;
    x += speedX;
    // The view spans CameraX to CameraX + 320, plus a 16-pixel margin on each side.
    if (x + width < CameraX - 16 || x > CameraX + 336) dead = 1;
    ++frame;
    JoinDrawList();
}

}  // namespace oskvald
