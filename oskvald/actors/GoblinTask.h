// A goblin that walks along the ground, turns round at steps too high to
// climb, and tumbles off the screen when struck.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class GoblinTask : public Character {
public:
    GoblinTask(MapData* map, const MapObject& record);
    void Update() override;
};

}  // namespace oskvald
