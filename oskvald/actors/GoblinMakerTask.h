// Sends goblins in from the right edge of the screen in threes until the
// camera reaches its limit; gone once the area changes.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class GoblinMakerTask : public Character {
public:
    GoblinMakerTask(MapData* map, const MapObject& record);
    void Update() override;

    MapObject goblin{};
    int areaNumber = 0;
};

}  // namespace oskvald
