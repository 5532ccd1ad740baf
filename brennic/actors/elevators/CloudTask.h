// The cloud picture over the second elevator shaft, fixed to the screen.
// Owned and updated by Elevator2Task.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// Type -1; sheet "cloud"; draw layer 20.
class CloudTask : public Character {
public:
    explicit CloudTask(MapData* map);
    void Update() override;
    // The 288 x 80 picture at the screen's top-left corner.
    void Draw() override;
};

}  // namespace brennic
