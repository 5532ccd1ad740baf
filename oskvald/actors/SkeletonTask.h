// A skeleton that rises from the ground when the player comes near, keeps
// its distance and throws bones, and sinks back when struck.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class SkeletonTask : public Character {
public:
    SkeletonTask(MapData* map, const MapObject& record);
    void Update() override;
};

}  // namespace oskvald
