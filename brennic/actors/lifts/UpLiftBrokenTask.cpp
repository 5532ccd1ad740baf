/*
 * Animates a broken-lift piece. It starts with a random leftward push that decays, falls ever
 * faster, loses one degree of angle per frame, and is removed once it is well below the view.
 */
#include "actors/lifts/UpLiftBrokenTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kOneDegree = 3.14159265358979323846 / 180.0;
}  // namespace

UpLiftBrokenTask::UpLiftBrokenTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeUpLiftBroken, p, x_, y_, 86, 14)) {
    map = map_;
    graph = SheetOf(map, "uplift");
    drawLayer = 15;
    // GetRandom(4) gives 0..4, so the starting y speed is -3..1 and some pieces hop up before
    // falling.
    value = 1 - GetRandom(4);
    // Leftward speed is 4.0..6.0 in steps of 0.1; Update takes 0.2 off it while it is still
    // positive.
    speedX = GetRandom(20) / 10.0 + 4.0;
    param = 0.0;
}

void UpLiftBrokenTask::Update() {
    if (speedX > 0) speedX -= 0.2;
    value += 0.2;
    param -= kOneDegree;
    x -= speedX;
    y += value;
    // y - 43 uses half the 86 width; e.g. with CameraY 100 the piece goes once y exceeds 383.
    if (CameraY + 240 < y - 43) dead = 1;
    frame += 1;
    AddToDrawList(*this);
}

void UpLiftBrokenTask::Draw() {
    // The darkening holds for this draw only; full brightness is restored after it, so later draws
    // are unaffected.
    SetDrawBrightness(192, 192, 192);
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         width, height, 1.0, param, graph, 1, 0);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic
