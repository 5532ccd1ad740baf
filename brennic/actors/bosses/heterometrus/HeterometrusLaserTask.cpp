/*
 * Runs a laser that charges in place, then grows and slides right. Update holds the two states.
 * Charging shuffles the glow colour until frame 40. Firing grows `length` and derives from it the
 * hit box and the strip width that Draw tiles. The position lives in screenX, so x is rebuilt from
 * CameraX every frame.
 */
#include "actors/bosses/heterometrus/HeterometrusLaserTask.h"

#include <utility>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int kChargeFrames = 40;
constexpr double kGrowth = 0.9;
}  // namespace

HeterometrusLaserTask::HeterometrusLaserTask(const MapObject& record, MapData* map_)
    : Character(record) {
    map = map_;
    graph = SheetOf(map, "bullets");
    drawLayer = 7;
    shotProof = 1;
    cellX = cellY = 0;
    screenX = x - CameraX;
    value = 0.0;
    speedX = record.w;
    width = 0;
    hitX = hitY = 0;
    hitWidth = hitHeight = 0;
}

void HeterometrusLaserTask::Update() {
    if (state == 0) {
        if (frame % 4 == 0) {
            // The modulo keeps the partner channel inside the three, so each swap only reorders
            // the same three colour values.
            const int i = GetRandom(2);
            std::swap(glowColor[i], glowColor[(i + 1) % 3]);
        }
        if (frame == kChargeFrames) {
            PlaySE(kSELaser);
            state = 1;
        }
    } else {
        length += kGrowth;
        // Once length passes the full length, each later frame adds 0.9 and clips it back, so
        // value settles at 0.9 px a frame; e.g. full length 100 and length 100.8 give a first step
        // of 0.8.
        if (length > speedX) {
            // Fully grown: the overshoot becomes the sliding speed.
            value = length - speedX;
            length = speedX;
        }
        // Cycles the strip column through 0, 16, 32 and 48, one step every 4 frames.
        cellX = ((frame / 4) % 4) * 16;
        hitX = 2;
        hitY = -3;
        width = TruncToInt(length);
        hitWidth = width - 4;
        hitHeight = height;
    }

    screenX += value;
    x = screenX + CameraX;
    // Passing the right edge of the 320-px view ends the laser.
    if (screenX > 320) dead = 1;
    frame += 1;
    if (!dead) {
        AddToHitList(*this);
        AddToDrawList(*this);
    }
}

void HeterometrusLaserTask::Draw() {
    const int sx = TruncToInt(x) - CameraX;
    const int sy = TruncToInt(y) - CameraY;
    if (state == 1) {
        if (length > 0) DrawRectGraph(sx, sy - 3, cellX, cellY, 4, 6, graph, 1, 0);
        for (int offset = 4; offset < width - 4; offset += 4) {
            DrawRectGraph(sx + offset, sy - 3, cellX + 2, cellY, 4, 6, graph, 1, 0);
        }
        if (length > 8) DrawRectGraph(sx + width - 4, sy - 3, cellX + 12, cellY, 4, 6, graph, 1, 0);
    }
    if (state == 0 || length < 8) {
        DrawCircle(sx, sy, 3 + 3 * ((frame / 2) % 2),
                   GetColor(glowColor[0], glowColor[1], glowColor[2]), 1);
    }
}

}  // namespace brennic
