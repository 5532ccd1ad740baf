// The factory of the area files' object records.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class MapData;

// Creates the task of a map object record by its type; unknown types
// create nothing (null).
Character* CreateMapObjectTask(MapData* map, MapObject& record);

}  // namespace oskvald
