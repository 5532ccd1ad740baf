/*
 * Slides a floor segment one pixel per frame along a diagonal and rewrites its floor-line slot
 * each update, so walking code meets the moved segment. A player standing on it is pushed sideways
 * through PlayerDrift. The constructor registers the segment, Update moves it and keeps the table
 * in step, and Draw outlines it.
 */
#include "actors/lifts/TestLiftTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "kit/DxLib.h"

namespace brennic {

TestLiftTask::TestLiftTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    drawLayer = 15;
    // The record's y moves down 24 and the height becomes 0, so the segment registered below is
    // flat.
    y += 24;
    height = 0;
    if (map != nullptr) {
        area = map->areaNumber;
        line = map->AddFloorLine(static_cast<int32_t>(x), static_cast<int32_t>(y),
                                 static_cast<int32_t>(x) + width, static_cast<int32_t>(y));
    }
}

void TestLiftTask::Update() {
    if (map == nullptr || map->areaNumber != area) {
        dead = 1;
        return;
    }
    // frame % 144 of 0..71 gives +1 (right and up) and 72..143 gives -1; e.g. frame 80 gives 80 >
    // 71, so dx is -1.
    const int32_t dx = (frame % 144 > 71) ? -1 : 1;
    x += dx;
    y -= dx;
    // Only a standing player on this line is carried, and only sideways; the vertical move reaches
    // the player through the rewritten line below.
    if (!PlayerFalling && line >= 0 && PlayerFloorLine == line) PlayerDrift.x += dx;
    // The bounds check keeps an index of -1, or one past the table, from being written.
    if (line >= 0 && line < map->floorLineCount) {
        map->floorLines[line] =
            FloorLine{static_cast<int32_t>(x), static_cast<int32_t>(y),
                      static_cast<int32_t>(x) + width, static_cast<int32_t>(y) + height};
    }
    frame += 1;
    AddToDrawList(*this);
}

void TestLiftTask::Draw() {
    DrawLine(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + width,
             static_cast<int>(y) + height, GetColor(0, 255, 0));
}

}  // namespace brennic
