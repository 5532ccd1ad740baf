/*
 * Starts rising at 5 px per update, slows once it is above screen row 80, and when it stops throws
 * five small fireballs fanned around the player and ends. Update runs each step in turn: the
 * slow-down, the burst, a splash when the water line is within its 24 px height, the sprite cell
 * and the move.
 */
#include "actors/bosses/protohermes/HermesSpreaderTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kWaterY = 1888.0;
}  // namespace

HermesSpreaderTask::HermesSpreaderTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeHermesSpreader, p, x_, y_, 16, 24)),
      fireRecord(Record(kTypeSmallFireBall, 12, 0, 0, 0, 0)) {
    map = map_;
    graph = SheetOf(map, "hermes");
    drawLayer = 9;
    cellX = 0;
    cellY = 128;
    hitShape = kHitCircle;
    hitX = 8;
    hitY = 8;
    hitWidth = 7;
    hitHeight = 0;
    shotProof = 1;
    speedY = -5.0;
}

void HermesSpreaderTask::Burst() {
    // Five shots 20 degrees apart, the middle one at the player.
    const double cx = x + 8.0;
    const double cy = y + 8.0;
    const double dx = PlayerPosition.x + 10.0 - cx;
    const double dy = PlayerPosition.y - cy;
    // Each shot starts at the spreader's corner + 1; w and h hold the point it aims through, the
    // rotated offset added to the centre, less 7.
    fireRecord.x = static_cast<int32_t>(x) + 1;
    fireRecord.y = static_cast<int32_t>(y) + 1;
    for (int i = 0; i < 5; ++i) {
        double aim[2];
        // Offsets of -40, -20, 0, 20 and 40 degrees.
        RotatePoint(aim, dx, dy, 0.0, 0.0, 20.0 * (i - 2) * kPi / 180.0);
        fireRecord.w = static_cast<int32_t>(cx + aim[0] - 7.0);
        fireRecord.h = static_cast<int32_t>(cy + aim[1] - 7.0);
        CreateMapObjectTask(map, fireRecord);
    }
    // On the burst update the spreader still moves and is drawn, but it is left off the hit list.
    dead = 1;
}

void HermesSpreaderTask::Update() {
    // Slowing from -5 by 0.2 an update, the burst comes about 25 updates after it passes row 80.
    if (y - CameraY < 80) speedY += 0.2;
    if (speedY >= 0) Burst();

    if (y < kWaterY && kWaterY < y + 24) {
        CreateTask(-6, map, kTypeSpray, static_cast<int32_t>(x), 1886);
        for (int i = 0; i < 3; ++i) {
            CreateTask(-2 + 4 * i, map, kTypeSpray, static_cast<int32_t>(x) + 4 + 4 * i, 1886);
        }
    }

    // Example at speed -5: cell 0 for frames 0 to 3, 16 up to frame 11 and 32 after that; as it
    // slows, the cell is 16 above -4 and 0 above -1.
    if (frame < 4 || speedY > -1) {
        cellX = 0;
    } else if (frame < 12 || speedY > -4) {
        cellX = 16;
    } else {
        cellX = 32;
    }
    y += speedY;
    frame += 1;
    if (!dead) AddToHitList(*this);
    AddToDrawList(*this);
}

}  // namespace brennic
