/*
 * Runs one electric wall of the bouncer's arena, a 16 × 160 strip. Each Update reads the
 * knock-back from lost life, moves the wall by its state, clamps it to x 0 to 304, and pushes the
 * player 2.5 pixels away when they overlap. The wall can be hit only while closing in.
 */
#include "actors/events/ElecWallTask.h"

#include <algorithm>

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int32_t kFullLife = 4;
}  // namespace

ElecWallTask::ElecWallTask(MapData* map_, int32_t x_, int32_t y_, double inward)
    : Character(Record(kTypePart, 0, x_, y_, 16, 160)) {
    map = map_;
    graph = SheetOf(map, "elecbar");
    drawLayer = 15;
    hitShape = kHitRect;
    hitX = 2;
    hitY = 0;
    hitWidth = 12;
    hitHeight = 160;
    life = kFullLife;
    value = inward;
}

void ElecWallTask::Update() {
    // Outward is always opposite to the inward step.
    const double outward = value > 0 ? -1.0 : 1.0;
    if (life < kFullLife) {
        // The push-back is 1.2 pixels per life lost. For example, 2 lost moves the wall 2.4 pixels
        // outward.
        x += outward * (kFullLife - life) * 1.2;
        if (frame % 2 == 0) PlaySE(kSEHit3);
        life = kFullLife;
    }
    if (state == 1) {
        cellX = 48;
        x += value;
        // The cell is mirrored every 4 frames while closing in.
        if (frame % 4 == 0) turn = turn ? 0 : 1;
    } else if (state == 2) {
        cellX = 32;
        x += outward * 2;
    }
    x = std::clamp(x, 0.0, 304.0);
    // The left wall pushes the player right once its right edge passes the player's x + 10; the
    // right wall pushes left.
    if (value > 0) {
        if (x + 16 > PlayerPosition.x + 10) PlayerDrift.x += 2.5;
    } else if (x < PlayerPosition.x + 10) {
        PlayerDrift.x -= 2.5;
    }
    frame += 1;
    AddToDrawList(*this);
    if (state == 1) AddToHitList(*this);
}

// Top cap, four middle pieces, bottom cap, all from the current cell column.
void ElecWallTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX, sy = static_cast<int>(y) - CameraY;
    DrawRectGraph(sx, sy, cellX, 0, 16, 16, graph, 1, turn);
    for (int i = 0; i < 4; ++i)
        DrawRectGraph(sx, sy + 16 + 32 * i, cellX, 16, 16, 32, graph, 1, turn);
    DrawRectGraph(sx, sy + 144, cellX, 48, 16, 16, graph, 1, turn);
}

}  // namespace brennic
