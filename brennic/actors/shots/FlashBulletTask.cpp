/*
 * Moves a flash bullet by fixed per-frame steps chosen in the constructor. It dies when its centre
 * leaves the shaft between x = 32 and 288 or when it falls below the view, and it animates across
 * three cells with a flicker row.
 */
#include "actors/shots/FlashBulletTask.h"

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"

namespace brennic {

FlashBulletTask::FlashBulletTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "sapiens");
    drawLayer = 7;
    shotProof = 1;
    hitShape = kHitCircle;
    hitX = 12;
    hitY = 12;
    hitWidth = 5;
    hitHeight = 0;
    life = 3;
    width = 24;
    height = 24;
    cellX = 0;
    cellY = 304;
    if (record.parameter > 0) {
        param = record.parameter * 0.1;
        value = 0.0;
    } else {
        param = 0.0;
        // A level bullet moves 1 pixel per frame away from its starting side; for example, one
        // starting at x = 100 moves right.
        value = x < 160 ? 1.0 : -1.0;
    }
}

void FlashBulletTask::Update() {
    x += value;
    y += param;
    if (x + 12 < 32 || x + 12 > 288 || y > CameraY + 240) dead = 1;
    // cellX steps 0, 24, 48 every four frames, skipping frame 0.
    if (frame % 4 == 0 && frame > 0) {
        cellX += 24;
        if (cellX > 48) cellX = 0;
    }
    // Every fourth frame uses row 328 as a flash.
    cellY = frame % 4 == 2 ? 328 : 304;
    frame += 1;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

}  // namespace brennic
