/*
 * Builds a 64 x 16 part drawn from column 64, row 0 of the patriot sheet, at layer 15, in front of
 * the boss's layer 12.
 */
#include "actors/bosses/patriot/PatriotHatchBackTask.h"

#include "actors/ActorHelpers.h"
#include "engine/TypeIds.h"

namespace brennic {

PatriotHatchBackTask::PatriotHatchBackTask(MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypePart, 0, x_, y_, 64, 16)) {
    map = map_;
    graph = SheetOf(map, "patriot");
    drawLayer = 15;
    cellX = 64;
    cellY = 0;
}

void PatriotHatchBackTask::Update() { AddToDrawList(*this); }

}  // namespace brennic
