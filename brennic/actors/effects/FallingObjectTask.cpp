/*
 * A debris piece that falls with a gravity of 0.2 per frame and turns by a fixed angle each frame;
 * `value` holds the current angle and `param` the turn per frame. It adds itself to its draw list
 * directly, and only when the layer is inside the list range.
 */
#include "actors/effects/FallingObjectTask.h"

#include "engine/GameState.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

FallingObjectTask::FallingObjectTask(int32_t graph_, int32_t x_, int32_t y_, int32_t cellX_,
                                     int32_t cellY_, int32_t width_, int32_t height_,
                                     int32_t drawLayer_, double speedX_, double speedY_,
                                     double angle, double turnPerFrame)
    : Character(Record(kTypeFallingObject, 0, x_, y_, width_, height_)) {
    graph = graph_;
    cellX = cellX_;
    cellY = cellY_;
    drawLayer = drawLayer_;
    speedX = speedX_;
    speedY = speedY_;
    value = angle;
    param = turnPerFrame;
    life = 1;
    frame = 0;
    turn = 0;
    blink = 0;
    shotProof = 0;
    dead = 0;
}

void FallingObjectTask::Update() {
    speedY += 0.2;
    value += param;
    x += speedX;
    y += speedY;
    if (blink) frame += 1;
    // frame advances only while blinking, so a piece that has never blinked stays at frame 0 and
    // shows every frame. A blinking piece is hidden whenever frame % 3 is 2.
    if (frame % 3 != 2 && drawLayer >= 0 && drawLayer < kDrawLayerCount) {
        DrawList[drawLayer].Add(this);
    }
}

void FallingObjectTask::Draw() {
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         width, height, 1.0, value, graph, 1, turn);
}

}  // namespace brennic
