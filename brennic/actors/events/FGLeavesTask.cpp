/*
 * Runs foreground leaves. Each frame the leaves' x moves back by half the camera's step, so on
 * screen they slide past faster than the scenery. They leave once the camera has passed their
 * right edge.
 */
#include "actors/events/FGLeavesTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"

namespace brennic {

FGLeavesTask::FGLeavesTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "leaves");
    drawLayer = 5;
    turn = record.parameter != 0 ? 1 : 0;
    // Starting from the current camera gives a first step of zero.
    lastCameraX = CameraX;
}

void FGLeavesTask::Update() {
    cameraStep = CameraX - lastCameraX;
    x -= cameraStep * 0.5;
    lastCameraX = CameraX;
    if (CameraX > x + width) dead = 1;
    frame += 1;
    AddToDrawList(*this);
}

}  // namespace brennic
