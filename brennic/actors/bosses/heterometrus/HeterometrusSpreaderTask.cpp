/*
 * Flies a claw shot along a fixed angle, brakes once it reaches a screen region, then splits into
 * bullets. Update decides when to brake, moves the shot relative to the camera and keeps a
 * six-step trail; Draw shows two copies from that trail behind the shot. Burst spawns the bullets
 * and ends the shot.
 */
#include "actors/bosses/heterometrus/HeterometrusSpreaderTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kSpeed = 8.0;
constexpr double kBrake = 1.14;
}  // namespace

HeterometrusSpreaderTask::HeterometrusSpreaderTask(const MapObject& record, MapData* map_)
    : Character(record) {
    map = map_;
    graph = SheetOf(map, "hmclaw");
    drawLayer = 10;
    cellX = 96;
    cellY = 96;
    screenX = x - CameraX;
    for (int i = 0; i < 6; ++i) {
        trailX[i] = x;
        trailY[i] = y;
    }
    param = record.parameter / 1000.0;
    double v[2];
    // The aim point lies kSpeed px from (x, y) along param, measured from straight up; e.g.
    // parameter 1571 gives about 1.571 rad, pointing right.
    GetAimVector(v, x, y, x + kSpeed * std::sin(param), y - kSpeed * std::cos(param), kSpeed);
    speedX = v[0];
    speedY = v[1];
}

// Ten bullets: five directions 20 degrees apart around the player, each at
// two speeds.
void HeterometrusSpreaderTask::Burst() {
    for (int k = -2; k <= 2; ++k) {
        double t[2];
        // k x pi/9 is 20 degrees; the player's point (x + 10) is turned about the shot.
        RotatePoint(t, PlayerPosition.x + 10, PlayerPosition.y, x, y, k * kPi / 9);
        const int32_t ty = TruncToInt(t[1]);
        MapObject r = Record(kTypeHMSmallBullet, 18, TruncToInt(x) - 7, TruncToInt(y) - 7,
                             TruncToInt(t[0]) - 7, height < 0 ? 7 - ty : ty - 7);
        CreateMapObjectTask(map, r);
        // The two copies share position and aim and differ only in parameter, 18 then 10.
        r.parameter = 10;
        CreateMapObjectTask(map, r);
    }
    dead = 1;
}

void HeterometrusSpreaderTask::Update() {
    if (!bursting) {
        const double sy = y - CameraY;
        // A positive width uses the y limit 80 and x limit 256; otherwise the limits are 120 and
        // 192.
        if (width > 0 ? (sy < 80 || screenX > 256) : (sy < 120 || screenX > 192)) bursting = 1;
    }
    if (bursting) {
        // Dividing by 1.14 a frame takes a component of 8 under 0.2 in 29 frames, since 1.14^29 is
        // about 45.
        speedX /= kBrake;
        speedY /= kBrake;
        // Signed comparison: a shot flying up and left bursts at once.
        if (speedX < 0.2 && speedY < 0.2) Burst();
    }

    if (frame % 2 == 0) {
        // cellY cycles 96, 128, 160, one step every 2 frames; Draw takes the trail cells 32 and 64
        // rows above it.
        cellY += 32;
        if (cellY == 192) cellY = 96;
    }
    screenX += speedX;
    x = screenX + CameraX;
    y += speedY;
    for (int i = 5; i > 0; --i) {
        trailX[i] = trailX[i - 1];
        trailY[i] = trailY[i - 1];
    }
    trailX[0] = x;
    trailY[0] = y;
    frame += 1;
    AddToDrawList(*this);
}

void HeterometrusSpreaderTask::Draw() {
    auto cell = [this](double px, double py, int cy) {
        DrawRectGraphRotated(TruncToInt(px) - CameraX, TruncToInt(py) - CameraY, 96, cy, 32, 32,
                             1.0, 0.0, graph, 1, 0);
    };
    cell(trailX[4], trailY[4], cellY - 64);
    cell(trailX[2], trailY[2], cellY - 32);
    cell(x, y, cellY);
}

}  // namespace brennic
