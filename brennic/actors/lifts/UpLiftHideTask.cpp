#include "actors/lifts/UpLiftHideTask.h"

#include "actors/ActorHelpers.h"

namespace brennic {

namespace {
constexpr int32_t kTypeUpLiftHide = 68;
}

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
