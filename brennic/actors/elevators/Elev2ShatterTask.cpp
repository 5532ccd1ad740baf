#include "actors/elevators/Elev2ShatterTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace brennic {

Elev2ShatterTask::Elev2ShatterTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "elev2");
    drawLayer = 16;
    cellX = 16;
    cellY = 56;
    height = 0;
}

void Elev2ShatterTask::Update() {
    if (closing) {
        if (height < 64) height += 4;
    } else if (height > 0) {
        height -= 4;
    }
    // Once the view has gone below it, it waits at the exit at the bottom.
    if (y < 1296 && CameraY > y + 64) {
        x = 1056;
        y = 1296;
    }
    frame += 1;
    AddToDrawList(*this);
}

void Elev2ShatterTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    // The edge piece faces the middle of the view: last on the left half,
    // first on the right half.
    const bool leftHalf = sx + width / 2 < 160;
    const int pieces = width / 8;
    for (int row = 0; row < height / 4; ++row) {
        for (int i = 0; i < pieces; ++i) {
            const bool edge = leftHalf ? (i == pieces - 1) : (i == 0);
            DrawRectGraph(sx + 8 * i, sy + 4 * row, edge ? cellX + 8 : cellX, cellY, 8, 4, graph, 1,
                          0);
        }
    }
}

}  // namespace brennic
