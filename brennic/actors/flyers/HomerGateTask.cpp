/*
 * Runs a wall hatch that opens as it scrolls into view, then releases jet homers. Update picks an
 * opening by look. The door look (cellY 96) steps cellX across four cells every 3 frames, while
 * the other look shrinks the hatch height every 2 frames. Once the height is 0, every 16th frame
 * creates a homer from homerRecord, aimed up or down toward the player.
 */
#include "actors/flyers/HomerGateTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"

namespace brennic {

HomerGateTask::HomerGateTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "wchrgate");
    drawLayer = 16;
    hitShape = 0;
    life = 1;
    homerRecord = record;
    homerRecord.type = kTypeJetHomer;
    // The homer record is moved 16 pixels down and right of the hatch, because the jet treats its
    // x and y as its centre.
    homerRecord.x += 16;
    homerRecord.y += 16;
    cellX = 0;
    if (record.parameter >= 1000) {
        cellY = 96;
        param = record.parameter - 1000;
    } else {
        cellY = 32;
    }
}

void HomerGateTask::Update() {
    // The hatch ends 64 pixels past the left of the view or 120 above its top.
    if (x + width - CameraX < -64 || y + height < CameraY - 120) dead = 1;

    if (cellY == 96) {
        // The door opens once the hatch's screen x drops below param. After four changes (32, 64,
        // 96, 128) the height becomes 0 and the hatch stops drawing.
        if (height > 0 && param > x - CameraX && frame % 3 == 0) {
            cellX += 32;
            if (cellX >= 128) {
                height = 0;
                drawLayer = 0;
            }
        }
    } else if (param >= 640) {
        // This parameter waits until the player's x + 10 is more than 48 pixels from the hatch's x
        // + 16, then opens at screen x 320.
        if (std::fabs(PlayerPosition.x + 10 - (x + 16)) > 48) param = 320;
    } else if (param > x - CameraX && height > 0 && frame % 2 == 0) {
        // The height goes 32, 30, 24, 18, 12, 6, 0 on every second frame.
        height = height == 32 ? 30 : height - 6;
        if (height < 0) height = 0;
    }

    if (height == 0 && frame % 16 == 0) {
        // Parameter 1 makes the jet start downward when the player is level with or below the
        // hatch centre.
        homerRecord.parameter = y + 16 <= PlayerPosition.y ? 1 : 0;
        CreateMapObjectTask(map, homerRecord);
    }
    frame += 1;
    AddToDrawList(*this);
}

}  // namespace brennic
