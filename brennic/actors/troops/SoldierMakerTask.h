// An invisible spawner of soldiers: three times in five, every 6 frames,
// until the camera passes its limit.
#pragma once

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `param` is the camera x at which it stops; a record parameter of 9999
// makes random-speed soldiers. Width 1 drops them just outside the view.
class SoldierMakerTask : public Character {
public:
    SoldierMakerTask(const MapObject& record, MapData* map);
    void Update() override;

    MapObject soldierRecord;
};

}  // namespace brennic
