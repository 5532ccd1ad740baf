// An owl of an ambush: it wakes on its perch, swoops at the player, hovers
// and shoots, and bursts into feathers when struck.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class OwlTask : public Character {
public:
    // `owlCount` is the ambush's count of live owls; the owl adds itself
    // and takes itself off when its death ends.
    OwlTask(MapData* map, double x, double y, int* owlCount);
    void Update() override;

    double distance = 0.0;
    int* owlCount = nullptr;
};

}  // namespace oskvald
