/*
 * Moves a bouncing, spinning chrome ball. param is added to x each frame, and value is the
 * vertical speed, growing by 0.2 per frame. Whenever the ball meets the ground it is lifted onto
 * it and sent left at 1 with an upward speed of 5. speedX holds the draw angle, turning backward
 * 12 degrees per frame. The ball dies from damage or once the view has moved past it or above it.
 */
#include "actors/troops/ChromeRedTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kSpinPerFrame = 0.20943951023931953;  // 12 degrees
}  // namespace

ChromeRedTask::ChromeRedTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "chrome");
    drawLayer = 10;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 12;
    hitHeight = 0;
    life = 1;
    value = 0.0;
    speedX = 0.0;
}

void ChromeRedTask::Update() {
    if (life <= 0 && !dead) {
        StandardDeathAt(*this, static_cast<int32_t>(x - 16), static_cast<int32_t>(y - 16));
    } else if (CameraX > x + 32 || CameraY + 240 < y - 32) {
        dead = 1;
    }
    x += param;
    y += value;
    value += 0.2;
    const double ground = map != nullptr ? map->GetGroundHeight(x) : 240.0;
    // The ball's radius is 12. After a bounce at -5, gravity of 0.2 brings it back down about 50
    // frames later.
    if (ground <= y + 12) {
        y = ground - 12;
        param = -1;
        value = -5;
    }
    speedX -= kSpinPerFrame;
    // Keeps the angle within one turn.
    if (speedX < -kTwoPi) speedX += kTwoPi;
    frame += 1;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

void ChromeRedTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    DrawRectGraphRotated(sx, sy, 0, 0, 32, 32, 1.0, speedX, graph, 1, turn);
    // A 16 by 16 overlay is drawn unrotated on top of the spinning ball.
    DrawRectGraph(sx - 8, sy - 8, 32, 0, 16, 16, graph, 1, turn);
}

}  // namespace brennic
