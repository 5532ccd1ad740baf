/*
 * A screen-fixed picture that its owner updates each frame. Update only counts frames and queues
 * it for drawing, and Draw ignores the camera.
 */
#include "actors/elevators/CloudTask.h"

#include "actors/ActorHelpers.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

CloudTask::CloudTask(MapData* map_) : Character(Record(kTypePart, 0, 0, 0, 288, 80)) {
    map = map_;
    graph = SheetOf(map, "cloud");
    drawLayer = 20;
}

void CloudTask::Update() {
    frame += 1;
    AddToDrawList(*this);
}

void CloudTask::Draw() { DrawRectGraph(0, 0, 0, 0, width, height, graph, 1, 0); }

}  // namespace brennic
