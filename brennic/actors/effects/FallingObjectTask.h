// A piece of debris cut out of its owner's sheet. The owner builds it in
// place, calls Update every frame, may set `blink`, and deletes it; the piece
// never sets its own dead flag and never joins the task table or hit list.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class FallingObjectTask : public Character {
public:
    // graph: the owner's sheet; (x, y): centre of the piece in map pixels;
    // (cellX, cellY, width, height): the cell cut from the sheet; angle and
    // turnPerFrame in radians (clockwise on screen).
    FallingObjectTask(int32_t graph, int32_t x, int32_t y, int32_t cellX, int32_t cellY,
                      int32_t width, int32_t height, int32_t drawLayer, double speedX,
                      double speedY, double angle, double turnPerFrame);

    // Falls and turns one frame, then joins its draw list unless it blinks off.
    void Update() override;
    // The cell rotated by the angle (`value`), centred on (x, y).
    void Draw() override;

    uint8_t blink = 0;  // set by the owner: show two frames out of three
};

}  // namespace brennic
