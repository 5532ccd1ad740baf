/*
 * Animates either a door (width 48) or a gate (width 64), chosen by the record width. Other widths
 * get no sheet and no behaviour. The door opens once near the view and then creates one soldier
 * maker, with value marking it done. The gate opens, releases eight nautilus one every 4 frames,
 * with value counting them, then closes again. Both die once the view is 80 pixels past them to
 * the right or below.
 */
#include "actors/troops/SoldierDoorTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"

namespace brennic {

namespace {
constexpr int32_t kDoorWidth = 48;
constexpr int32_t kGateWidth = 64;
}  // namespace

SoldierDoorTask::SoldierDoorTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    if (width == kDoorWidth) {
        graph = SheetOf(map, "door");
    } else if (width == kGateWidth) {
        graph = SheetOf(map, "sldrgate");
    }
    drawLayer = 16;
    value = 0;
}

void SoldierDoorTask::UpdateDoor() {
    // Opens once its screen x is under param, one 48-pixel cell every 3 frames: 0, 48, 96, 144,
    // reached in 9 frames.
    if (x - CameraX < param && cellX < 144 && frame % 3 == 0) cellX += 48;
    if (cellX == 144 && value == 0) {
        CreateMapObjectTask(
            map, Record(kTypeSoldierMaker, static_cast<int32_t>(x) + 80,
                        static_cast<int32_t>(x) + 8, static_cast<int32_t>(y) + 16, 2, 1));
        value = 1;
    }
}

// Cells (0,0) (64,0) (128,0) (0,48) (64,48) (128,48): open forward, close back.
void SoldierDoorTask::UpdateGate() {
    // Opens once its screen y is under param while CameraY is below 1150, one cell every 3 frames
    // until GateOpen holds.
    if (value == 0 && y - CameraY < param && CameraY < 1150 && !GateOpen() && frame % 3 == 0) {
        if (cellX < 128) {
            cellX += 64;
        } else {
            cellX = 0;
            cellY = 48;
        }
    }
    // value counts the nautilus released, which stops at eight.
    if (GateOpen() && value < 8 && frame % 4 == 0) {
        CreateMapObjectTask(map, Record(kTypeNautilus, 1, static_cast<int32_t>(x) + 16,
                                        static_cast<int32_t>(y) + 8, 32, 32));
        value += 1;
    }
    // After eight it closes along the same cells, one per frame, from (128, 48) back to (0, 0).
    // The screen-y threshold is 152 when param is above 200 and -8 when it is below.
    if (value >= 8 && ((y - CameraY < 152 && param > 200) || (y - CameraY < -8 && param < 200))) {
        if (cellX > 0) {
            cellX -= 64;
        } else if (cellY == 48) {
            cellX = 128;
            cellY = 0;
        }
    }
}

void SoldierDoorTask::Update() {
    if (width == kDoorWidth) {
        UpdateDoor();
    } else if (width == kGateWidth) {
        UpdateGate();
    }
    if (CameraX > x + 80 || CameraY > y + 80) dead = 1;
    frame += 1;
    AddToDrawList(*this);
}

}  // namespace brennic
