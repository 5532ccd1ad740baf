/*
 * Spawns chrome balls from a fixed point, with no sprite or hitbox of its own. On its first frame,
 * if its parameter is positive, it creates another maker `spacing` pixels to the right with a
 * parameter one lower, so a parameter n builds a chain of n further makers. Each maker emits one
 * ball every 14 frames, from frame 0, until the view is 32 pixels past it.
 */
#include "actors/troops/ChromeRedMakerTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"

namespace brennic {

ChromeRedMakerTask::ChromeRedMakerTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    // Balls start 32 pixels above the maker as 32 by 32 records.
    chromeRecord =
        Record(kTypeChromeRed, 0, static_cast<int32_t>(x), static_cast<int32_t>(y) - 32, 32, 32);
    // Makers are 96 pixels apart on stage 5 and 64 elsewhere.
    const int32_t spacing = (map != nullptr && map->stageNumber == 5) ? 96 : 64;
    nextRecord = Record(kTypeChromeRedMaker, record.parameter - 1, record.x + spacing, record.y,
                        record.w, record.h);
}

void ChromeRedMakerTask::Update() {
    // The chain grows by only one link per maker, on its first frame.
    if (frame == 0 && param > 0) CreateMapObjectTask(map, nextRecord);
    if (frame % 14 == 0) CreateMapObjectTask(map, chromeRecord);
    if (CameraX > x + 32) dead = 1;
    frame += 1;
}

}  // namespace brennic
