/*
 * A small aimed bullet: the constructor aims it from its start at the point (record w, |record h|)
 * with speed record parameter / 10. Its x is kept as a screen position, so scrolling does not move
 * it on screen, and a negative record h also adds a leftward drift. Each Update moves it, removes
 * it when its life runs out (with smoke and a sound) or when it leaves the view, and once the boss
 * is defeated zeroes its life so the next frame takes the smoke path.
 */
#include "actors/bosses/heterometrus/HMSmallBulletTask.h"

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"

namespace brennic {

HMSmallBulletTask::HMSmallBulletTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "hmetrus");
    drawLayer = 9;
    hitShape = kHitCircle;
    hitX = hitY = 7;
    hitWidth = 6;
    hitHeight = 0;
    width = height = 14;
    cellX = 96;
    cellY = 112;
    screenX = x - CameraX;
    // A parameter of 30 gives a speed of 3.0 pixels a frame.
    param = record.parameter * 0.1;
    int32_t targetY = record.h;
    // A negative height carries the drift flag; its magnitude is still the target's y.
    if (targetY < 0) {
        targetY = -targetY;
        drift = 0.5;
    }
    double v[2];
    GetAimVector(v, x, y, record.w, targetY, param);
    speedX = v[0];
    speedY = v[1];
}

void HMSmallBulletTask::Update() {
    screenX += speedX - drift;
    x = screenX + CameraX;
    y += speedY;
    if (life <= 0) {
        CreateTask(0, map, kTypeSmallSmoke, TruncToInt(x) + 2, TruncToInt(y) + 2);
        dead = 1;
        PlaySE(kSEShock);
    } else if (screenX > 320 || screenX + 14 < -16 || y > CameraY + 256 || y + 14 < CameraY - 16) {
        dead = 1;
    } else if (BossDefeated) {
        life = 0;
    }
    if (frame % 3 == 0) {
        cellX += 14;
        // The cell steps through 96, 110, 124 and 138, three frames each, then wraps.
        if (cellX == 152) cellX = 96;
    }
    frame += 1;
    if (!dead) AddToHitList(*this);
    AddToDrawList(*this);
}

}  // namespace brennic
