/*
 * Moves the lift picture one pixel right per frame on draw layer 17, and drops the task once x
 * passes 256.
 */
#include "actors/lifts/UpLiftHideTask.h"

#include "actors/ActorHelpers.h"
#include "engine/TypeIds.h"

namespace brennic {

UpLiftHideTask::UpLiftHideTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeUpLiftHide, p, x_, y_, 86, 14)) {
    map = map_;
    graph = SheetOf(map, "uplift");
    drawLayer = 17;
}

void UpLiftHideTask::Update() {
    x += 1;
    if (x > 256) dead = 1;
    frame += 1;
    AddToDrawList(*this);
}

}  // namespace brennic
