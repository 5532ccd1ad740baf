/*
 * Builds a 20 x 20 type-0 record at the area's start camera + (150, 240) for the map-object
 * factory, and starts the area's tune looping.
 */
#include "scenes/AreaStart.h"

#include "engine/Factory.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "kit/pxtone.h"

namespace brennic {

void CreatePlayerAtAreaStart(MapData* map) {
    MapObject record;
    record.type = 0;
    record.parameter = 0;
    record.x = map->Current().startCameraX + 150;
    record.y = map->Current().startCameraY + 240;
    record.w = 20;
    record.h = 20;
    CreateMapObjectTask(map, record);
}

void StartAreaTune(MapData* map) {
    pxtone_Tune_SetLoop(true);
    PlayBGM(map->Current().tunePath.c_str());
}

}  // namespace brennic
