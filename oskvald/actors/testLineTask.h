// A floor segment that moves up and down between two heights, drawn as a
// red line.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class testLineTask : public Character {
public:
    testLineTask(MapData* map, const MapObject& record);
    void Draw() override;
    void Update() override;

    // The map's floor segment it moves; -1 when the map had no free one.
    int lineIndex = -1;
};

}  // namespace oskvald
