/*
 * Spawns a loose feather that flies straight towards a target at speed 2 for a random time and
 * then rocks down. While rocking, its cell steps through six columns. It drifts right on the first
 * three columns and left on the last three, sinking half a pixel a frame, until it blinks and is
 * marked dead.
 */
#include "actors/FeatherTask.h"

#include "common/Geometry.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace oskvald {

FeatherTask::FeatherTask(double sx, double sy, double tx, double ty, bool isBig)
    : Character(kTypeNone, 0, 0) {
    x = sx;
    y = sy;
    big = isBig ? 1 : 0;
    if (big) {
        graph = charGHandle::GetCharGraph("bigbird");
        width = height = 16;
        cellY = 176;
        flightTime = GetRandom(20) + 10;
    } else {
        graph = charGHandle::GetCharGraph("owl");
        width = height = 8;
        cellY = 96;
        flightTime = GetRandom(15) + 5;
    }
    double v[2];
    GetAimVector(v, sx, sy, tx, ty, 2.0);
    speedX = v[0];
    speedY = v[1];
    // The rocking cycle's right-leaning half for a feather flying right.
    cellX = speedX >= 0 ? width * 3 : 0;
    hitShape = kShapeNone;
    drawLayer = 10;
    AppendToGroup(kGroupEffect);
}

void FeatherTask::Update() {
    const int half = width * 3;  // 24 small, 48 big: the cycle turns there
    if (state == 0) {
        if (frame == flightTime) {
            frame = 0;
            state = 1;
        }
    } else {
        if (frame % (big ? 12 : 6) == 0) {
            cellX += width;
            // Example for a small feather: width 8, so cells 0, 8 and 16 drift right, 24, 32 and
            // 40 drift left, and 48 wraps to 0. Each cell lasts 6 frames.
            if (cellX >= half * 2) cellX = 0;
        }
        speedX = cellX < half ? 1.0 : -1.0;
        speedY = 0.5;
        if (frame > 120) drawLayer = (frame % 4) < 2 ? 0 : 10;
        if (frame > 160) dead = 1;
    }
    x += speedX;
    y += speedY;
    ++frame;
    JoinDrawList();
}

}  // namespace oskvald
