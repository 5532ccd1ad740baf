/*
 * An explosion sprite that steps through a 3 x 2 grid of 32-pixel cells, one cell every four
 * frames, while drifting at a fixed velocity. The constructor decodes the parameter into a draw
 * layer and, for codes from 29 up, a direction and speed.
 */
#include "actors/effects/ExplodeTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

ExplodeTask::ExplodeTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeExplode, p, x_, y_, 32, 32)) {
    map = map_;
    graph = SheetOf(map, "explode");
    if (p >= 29) {
        drawLayer = 7;
        // For codes 29 and up, p is an angle in degrees with a speed band on top: 360 and 720 both
        // point straight up, at speeds 2 and 3. A point 20 pixels above the centre is rotated by
        // that angle, and the aim vector toward it becomes the velocity.
        const double speed = p < 720 ? 2.0 : (p < 1080 ? 3.0 : 4.0);
        const double angle = p * 3.14159265358979323846 / 180.0;
        double above[2];
        RotatePoint(above, x, y - 20, x, y, angle);
        double v[2];
        GetAimVector(v, x, y, above[0], above[1], speed);
        speedX = v[0];
        speedY = v[1];
    } else if (p >= 1) {
        drawLayer = p;
    } else {
        // Negative codes name no layer; they draw like 0 rather than index
        // outside the draw lists.
        drawLayer = 15;
    }
    if (speedX == 0.0 && speedY == 0.0) {
        // Integer division gives -2..2 on each axis, and this can again come out as zero on both,
        // leaving the explosion still.
        speedX = GetRandom(40) / 10 - 2;
        speedY = GetRandom(40) / 10 - 2;
    }
}

void ExplodeTask::Update() {
    if (frame % 4 == 3) {
        cellX += 32;
        // After cells 0, 32 and 64 on row 0 it moves to row 32; after that row it dies, so it
        // lasts 24 updates.
        if (cellX == 96) {
            if (cellY == 0) {
                cellX = 0;
                cellY = 32;
            } else {
                dead = 1;
            }
        }
    }
    frame += 1;
    x += speedX;
    y += speedY;
    if (!dead) AddToDrawList(*this);
}

}  // namespace brennic
