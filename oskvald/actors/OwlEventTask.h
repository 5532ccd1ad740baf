// The owl ambush at the end of an area: it locks the camera against
// scrolling back, sends in owls (never more than two at a time in the first
// area) and moves on to the next area once they are all down.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class OwlEventTask : public Character {
public:
    OwlEventTask(MapData* map, const MapObject& record);
    void Update() override;

    int owlCount = 0;
    // Frame at which the last owl was found down; -1 until then.
    int endFrame = -1;
    bool running = false;
};

}  // namespace oskvald
