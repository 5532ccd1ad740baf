/*
 * Moves a small fireball along the aim vector set by the constructor and animates it over four
 * cells. Leaving the bullet window removes it, while being shot or the boss being defeated turns
 * it into smoke with a sound a single time.
 */
#include "actors/shots/SmallFireBallTask.h"

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"

namespace brennic {

SmallFireBallTask::SmallFireBallTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "bullets");
    // The layer is 6 while camera x is at most 320 and 9 after; Update recomputes it every frame.
    drawLayer = CameraX <= 320 ? 6 : 9;
    hitShape = kHitCircle;
    hitX = 7;
    hitY = 7;
    hitWidth = 6;
    hitHeight = 0;
    life = 1;

    const double s = record.parameter * 0.1;
    double speed = s;
    cellY = 44;
    // A parameter of 135 gives s = 13.5, which selects row 58 at speed 3.5.
    if (s > 10) {
        cellY = 58;
        speed = s - 10;
    }
    double v[2];
    GetAimVector(v, x, y, record.w, record.h, speed);
    speedX = v[0];
    speedY = v[1];
    width = 14;
    height = 14;
}

void SmallFireBallTask::Update() {
    drawLayer = CameraX <= 320 ? 6 : 9;
    x += speedX;
    y += speedY;
    if (life > 0) {
        if (OutsideBulletWindow(*this)) dead = 1;
        // Setting life to 0 lets the burn-out below run in the same frame.
        if (BossDefeated) life = 0;
    }
    if (life <= 0 && !dead) {
        CreateTask(0, map, kTypeSmallSmoke, static_cast<int32_t>(x) + 2,
                   static_cast<int32_t>(y) + 2);
        dead = 1;
        PlaySE(kSEShock);
    }
    if (frame % 3 == 0) {
        cellX += 14;
        if (cellX > 42) cellX = 0;  // cells 0, 14, 28, 42
    }

    frame += 1;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

}  // namespace brennic
