/*
 * A smoke puff that steps down four 10-pixel cells, one every three frames, while rising `param`
 * pixels per frame. For example, p 5 rises half a pixel each frame.
 */
#include "actors/effects/SmallSmokeTask.h"

#include "actors/ActorHelpers.h"
#include "engine/TypeIds.h"

namespace brennic {

SmallSmokeTask::SmallSmokeTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeSmallSmoke, p, x_, y_, 10, 10)) {
    map = map_;
    graph = SheetOf(map, "smoke");
    drawLayer = 9;
    param = p * 0.1;
}

void SmallSmokeTask::Update() {
    if (frame % 3 == 2) {
        cellY += height;
        // The fourth step reaches 40 and ends the puff after 12 updates.
        if (cellY == 40) dead = 1;
    }
    frame += 1;
    y -= param;
    if (!dead) AddToDrawList(*this);
}

}  // namespace brennic
