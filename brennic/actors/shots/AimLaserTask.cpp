/*
 * Drives the laser shot each frame. The constructor splits the record parameter into a mode and a
 * speed, aims at the record's point and fills the trail with the start pose. Update shifts the
 * trail back one slot, handles the bounce walls in mode 2, then re-aims or flips once frame
 * reaches turnFrame, and finally moves and rebuilds the hit segment. Draw reads the trail arrays
 * that Update filled, so the pieces lag the head by up to seven frames.
 */
#include "actors/shots/AimLaserTask.h"

#include <utility>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace brennic {

AimLaserTask::AimLaserTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "bullets");
    drawLayer = 7;
    shotProof = 1;
    hitShape = kHitSegment;
    life = 1;
    cellX = 10;
    cellY = 6;

    const int32_t p = record.parameter;
    // Worked split: parameter 100 stays mode 0 with speed 100, 150 gives mode 1 with speed 50, and
    // 230 gives mode 2 with speed 30.
    if (p <= 100) {
        mode = 0;
        param = p;
    } else if (p <= 200) {
        mode = 1;
        param = p - 100;
    } else {
        mode = 2;
        param = p - 200;
    }
    // The bouncing mode starts with turnFrame out of reach, so it turns only when Update moves
    // turnFrame onto the current frame at an edge.
    turnFrame = mode == 2 ? 9999 : 10;
    Aim(record.w, record.h);
    // Seeding every slot with the start pose keeps the zero-initialised trail from being drawn at
    // the world origin during the first eight frames.
    for (int i = 0; i < kTrail; ++i) {
        trailX[i] = x;
        trailY[i] = y;
        trailAngle[i] = angle;
    }
    width = 6;
    height = 32;
}

void AimLaserTask::Aim(double tx, double ty) {
    double v[2];
    GetAimVector(v, x, y, tx, ty, param);
    speedX = v[0];
    speedY = v[1];
    angle = GetVectorAngle(0, -100, speedX, speedY);
}

void AimLaserTask::Update() {
    // Leaving the 320 x 240 view by more than the laser's length, or the boss being defeated,
    // marks it dead. It still moves this frame, but it is not queued for drawing or hits.
    if (CameraX > x + height || CameraX + 320 < x - height || CameraY > y + height ||
        CameraY + 240 < y - height || BossDefeated) {
        dead = 1;
    }
    // The copy runs from the back so that each slot takes the previous frame's value before that
    // value is overwritten.
    for (int i = kTrail - 1; i > 0; --i) {
        trailX[i] = trailX[i - 1];
        trailY[i] = trailY[i - 1];
        trailAngle[i] = trailAngle[i - 1];
    }
    trailX[0] = x;
    trailY[0] = y;
    trailAngle[0] = angle;

    if (mode == 2) {
        // Setting turnFrame to the current frame makes the turn check below flip speedY in this
        // same Update.
        if ((y >= 208 && speedY > 0) || (y <= 32 && speedY < 0)) turnFrame = frame;
        const double right = CameraX + 272, left = CameraX + 48;
        // At a side wall the laser stops, and it dies only once the oldest trail piece has reached
        // the wall as well.
        if ((x >= right && speedX > 0) || (x <= left && speedX < 0)) {
            speedX = speedY = 0.0;
            turnFrame = frame;
        } else if (speedX == 0.0 && speedY == 0.0 &&
                   ((x >= right && trailX[kTrail - 1] >= right) ||
                    (x <= left && trailX[kTrail - 1] <= left))) {
            dead = 1;  // stopped at a wall and the whole trail has caught up
        }
    }

    if (frame == turnFrame) {
        const double px = PlayerPosition.x + 10, py = PlayerPosition.y;
        if (mode == 0) {
            Aim(px, py);
        } else if (mode == 1) {
            // Mode 1 aims two fifths of the way from the point (160, 59) of the view toward the
            // player. With the player 100 pixels right of that point, the aim lands 40 pixels
            // right of it.
            const double bx = CameraX + 160, by = CameraY + 59;
            Aim(bx + (px - bx) * 2 / 5, by + (py - by) * 2 / 5);
        } else {
            speedY = -speedY;
            angle = GetVectorAngle(0, -100, speedX, speedY);
        }
    }

    x += speedX;
    y += speedY;
    // The head cell steps through x = 10, 16, 22 and 28, changing every four frames.
    cellX = ((frame / 4) % 4) * 6 + 10;
    if (frame % 4 == 0) {
        const int i = GetRandom(2);
        std::swap(chargeColor[i], chargeColor[(i + 1) % 3]);
    }
    hitX = 0;
    hitY = 0;
    // The hit segment reaches back along the velocity by eight frames of travel. For example,
    // speedX 3 gives hitWidth -24.
    hitWidth = TruncToInt(-8 * speedX);
    hitHeight = TruncToInt(-8 * speedY);
    frame += 1;
    if (!dead) {
        AddToDrawList(*this);
        AddToHitList(*this);
    }
}

void AimLaserTask::Draw() {
    const int pieceH = TruncToInt(param) + 1;
    for (int i = 0; i < kTrail; ++i) {
        const int srcY = i < kTrail - 1 ? 10 : 21 - TruncToInt(param);
        DrawRectGraphRotated(TruncToInt(trailX[i]) - CameraX, TruncToInt(trailY[i]) - CameraY,
                             cellX, srcY, 6, pieceH, 1.0, trailAngle[i], graph, 1, 0);
    }
    DrawRectGraphRotated(TruncToInt(x) - CameraX, TruncToInt(y) - CameraY, cellX, 6, 6, 8, 1.0,
                         angle, graph, 1, 0);
    // The turn shows as a blinking spot: at the head in the turn frame, then
    // along the trail for the next seven frames.
    const int k = frame - 1 - turnFrame;
    // k is 0 in the Draw right after the turning Update, because Update increments frame after the
    // turn.
    if (k >= 0 && k < kTrail) {
        const double cx = k == 0 ? x : trailX[k], cy = k == 0 ? y : trailY[k];
        DrawCircle(TruncToInt(cx) - CameraX, TruncToInt(cy) - CameraY, ((frame / 2) % 2) * 3 + 3,
                   GetColor(chargeColor[0], chargeColor[1], chargeColor[2]), 1);
    }
}

}  // namespace brennic
