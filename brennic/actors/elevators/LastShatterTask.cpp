/*
 * Runs the shutter of the final stage. It waits until the camera passes x 2715, then grows 4
 * pixels a frame up to 64. While growing it plays a hit sound and sets ground point 14 at x 2728.
 * Once stage signal 1 goes above 1.5, it fades the tune and, 80 frames later, requests the area
 * change and dies.
 */
#include "actors/elevators/LastShatterTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {

LastShatterTask::LastShatterTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "elev3");
    drawLayer = 16;
    cellX = 144;
    cellY = 56;
    // A height of zero draws nothing until the shutter starts closing.
    height = 0;
}

void LastShatterTask::Update() {
    if (state == 0) {
        if (CameraX > 2715) state = 1;
    } else if (state == 1) {
        if (height < 64) {
            height += 4;
            PlaySE(kSEHit3);
            if (map != nullptr) map->SetGroundPoint(14, 2728, 0);
        }
        // The 1.5 threshold means the signal must reach 2 or more.
        if (StageSignals[1] > 1.5) state = 2;
    } else {
        // Frame is still 0 on the first update of state 2 because it counts only in this state, so
        // the fade is started once.
        if (frame == 0) pxtone_Tune_Fadeout(3600);
        if (frame >= 80) {
            if (!AreaChangeRequest) AreaChangeRequest = 1;
            // Leaves even when another task asked for the change first, so
            // it never asks again in the next area.
            dead = 1;
        }
        frame += 1;
    }
    AddToDrawList(*this);
}

void LastShatterTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    for (int i = 0; i < height / 4; ++i)
        DrawRectGraph(sx, sy + 4 * i, cellX, cellY, 21, 4, graph, 1, 0);
}

}  // namespace brennic
