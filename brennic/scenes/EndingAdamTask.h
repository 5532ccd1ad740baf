// The player character of the good ending: spray bursts from the ground, then
// the figure rises out of it in four steps, growing brighter, turns to face
// the view and starts the ending tune. It stays until the stage play ends.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class EndingAdamTask : public Character {
public:
    // (x, y): top-left of the figure once it has risen; the parameter is not
    // read.
    EndingAdamTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    ~EndingAdamTask() override;
    void Update() override;
    void Draw() override;

    int32_t brightness = 20;
    int32_t riseStep = 4;
    double startY = 0.0;
};

}  // namespace brennic
