/*
 * Runs a wall gun that, while active, cycles four 16-pixel cells every 4 frames and fires a flash
 * bullet at frame 40 of every 60. Guns that wait recheck StageSignals[4] every frame. The gun is
 * drawn but never added to the hit list.
 */
#include "actors/cannons/FlashCannonTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"

namespace brennic {

FlashCannonTask::FlashCannonTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "elev3");
    drawLayer = 15;
    hitShape = 0;
    life = 1;
    cellX = 0;
    cellY = 56;
    turn = x >= 160 ? 1 : 0;
    waits = record.parameter == 1 ? 1 : 0;
    active = waits ? 0 : 1;
}

void FlashCannonTask::Update() {
    if (waits) {
        const double side = StageSignals[4];
        active = ((side > 0.5 && x > 160) || (side < -0.5 && x < 160)) ? 1 : 0;
    }
    if (active) {
        if (frame % 4 == 0 && frame > 0) {
            cellX += 16;
            if (cellX > 48) cellX = 0;
        }
        if (frame % 60 == 40) {
            // The bullet starts 4 pixels in from a left-half gun, or 12 pixels back from a
            // right-half one.
            const int32_t bx = x < 160 ? static_cast<int32_t>(x) + 4 : static_cast<int32_t>(x) - 12;
            CreateMapObjectTask(
                map, Record(kTypeFlashBullet, 0, bx, static_cast<int32_t>(y) - 4, 24, 24));
        }
        frame += 1;
    } else {
        // Frame is held at 0 while inactive, so the first shot comes 40 frames after activation.
        frame = 0;
    }
    if (CameraY + 240 < y || BossDefeated) dead = 1;
    AddToDrawList(*this);
}

}  // namespace brennic
