/*
 * Moves the small bullet along the aim vector computed in the constructor, plus a constant sink if
 * set. The falling kind also gains gravity and checks the floor under its centre. A bullet that is
 * shot or lands leaves a smoke task and a sound a single time; one that leaves the bullet window
 * just disappears.
 */
#include "actors/shots/SmallBulletTask.h"

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"

namespace brennic {

SmallBulletTask::SmallBulletTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "bullets");
    drawLayer = 9;
    cellX = 0;
    cellY = 6;
    hitShape = kHitCircle;
    hitX = 5;
    hitY = 5;
    hitWidth = 5;
    hitHeight = 0;
    life = 1;

    const double s = record.parameter * 0.1;
    double speed = s;
    // Worked codes: a parameter of 2030 is speed 3 with sink, and -1015 is speed -1.5 with
    // gravity. Values within ±100 are used unchanged.
    if (s > 200) {
        speed = s - 200;
        drift = 0.7;
    } else if (s < -200) {
        speed = s + 200;
        drift = 0.7;
    } else if (s > 100) {
        speed = s - 100;
        falling = 1;
    } else if (s < -100) {
        speed = s + 100;
        falling = 1;
    }
    double v[2];
    GetAimVector(v, x, y, record.w, record.h, speed);
    speedX = v[0];
    speedY = v[1];
    width = 10;
    height = 10;
}

void SmallBulletTask::Update() {
    if (falling) {
        speedY += 0.2;
        double floor = -1.0;
        if (map == nullptr) {
            floor = 240.0;
        } else if (map->FindFloorLine(&floor, x + 5, y + 5) < 0) {
            floor = map->GetGroundHeight(x + 5);
        }
        value = floor;
        // Landing is tested against the next frame's y, so the bullet stops before sinking into
        // the floor.
        if (y + speedY + 8 > floor) life = 0;
    }
    x += speedX;
    y += speedY + drift;

    if (life > 0) {
        if (OutsideBulletWindow(*this)) dead = 1;
    } else if (!dead) {
        CreateTask(0, map, kTypeSmallSmoke, static_cast<int32_t>(x), static_cast<int32_t>(y));
        dead = 1;
        PlaySE(kSEShock);
    }

    frame += 1;
    AddToDrawList(*this);
    if (!dead && life > 0) AddToHitList(*this);
}

}  // namespace brennic
