#include "actors/DestroyFireTask.h"

#include "engine/GameState.h"
#include "engine/TypeIds.h"

namespace oskvald {

DestroyFireTask::DestroyFireTask(double px, double py) : Character(kTypeDestroyFire, 0, 0) {
    x = px;
    y = py;
    graph = CommonHandles[kSystemSheet];
    width = height = 16;
    cellY = 32;
    hitShape = kShapeNone;
    drawLayer = 8;
    AppendToGroup(kGroupEffect);
}

void DestroyFireTask::Update() {
    // Six cells of three frames each; the sheet has no seventh cell.
    if (frame > 0 && frame % 3 == 0) cellX += 16;
    ++frame;
    if (cellX >= 96) {
        dead = 1;
        return;
    }
    JoinDrawList();
}

}  // namespace oskvald
