// A goblin hiding in the woods: it leaps out when the player comes near,
// lands, and walks after the player.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class WoodGoblinTask : public Character {
public:
    WoodGoblinTask(MapData* map, const MapObject& record);
    void Update() override;
};

}  // namespace oskvald
