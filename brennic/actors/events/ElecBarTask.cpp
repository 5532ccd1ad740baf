/*
 * Runs a hanging electric bar with two collision handles. Each Update creates the handles on first
 * use and updates them. It then turns the bar by the damage they took, lets the boss's position
 * push it, swings it as a damped pendulum, and moves the handles onto the rotated bar. Angles are
 * in `param` and the angular speed in `value`. The boss's position arrives through stage signals 0
 * and 1.
 */
#include "actors/events/ElecBarTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kPushTurn = 0.05235987755982988;  // 3 degrees
// Squared distances are compared, so no square root is needed.
constexpr double kPushReach2 = 1444.0;             // 38 pixels, squared
}  // namespace

ElecBarTask::ElecBarTask(const MapObject& record, MapData* map_)
    : Character(record), handleRecord(Record(kTypeHitBox, kHitSegment, 0, record.y, 0, 64)) {
    map = map_;
    graph = SheetOf(map, "elecbar");
    drawLayer = 18;
}

ElecBarTask::~ElecBarTask() = default;

// The player's line from the shot handle's centre reaching the other handle
// tells from which side the shots came.
void ElecBarTask::TurnByShots() {
    const int left = leftHandle->damage;
    const int right = rightHandle->damage;
    if (left == 0 && right == 0) return;
    // Ties count as shots from the left.
    const bool fromLeft = left >= right;
    OnlyCollisionTask* shot = fromLeft ? leftHandle.get() : rightHandle.get();
    OnlyCollisionTask* other = fromLeft ? rightHandle.get() : leftHandle.get();
    const int damage = fromLeft ? left : right;
    const double px = PlayerPosition.x + 10;
    bool across = false;
    // The line test runs only when the player is within 48 pixels of the pivot horizontally.
    if (std::fabs(px - x) < 48) {
        double meet[2] = {0.0, 0.0};
        across = IntersectLines(meet, shot->x + shot->hitWidth / 2.0,
                                shot->y + shot->hitHeight / 2.0, px, PlayerPosition.y, other->x,
                                other->y, other->x + other->hitWidth, other->y + other->hitHeight);
        if (across) {
            contactX = meet[0];
            contactY = meet[1];
        }
    }
    // Each point of damage turns the bar by π/60, which is 3 degrees. For example, 2 damage gives
    // about 0.105 radians.
    const double turnBy = damage * kPi / 60;
    if (fromLeft) {
        // The direction flips when the player's line crosses the other handle. Speed toward the
        // opposite side is cancelled.
        param += across ? turnBy : -turnBy;
        if (value > 0) value = 0;
    } else {
        param += across ? -turnBy : turnBy;
        if (value < 0) value = 0;
    }
    if (frame % 2 == 0) PlaySE(kSEHit3);
}

void ElecBarTask::PushByBoss() {
    const double bx = StageSignals[0], by = StageSignals[1];
    // Points 16, 32, 48 and 64 pixels down the rotated bar are checked in order. Only the first
    // one within 38 pixels of the boss turns the bar, by 3 degrees. The direction depends on which
    // side point, 6 pixels either way, is farther from the boss.
    for (int k = 1; k <= 4; ++k) {
        double p[2];
        RotatePoint(p, x, y + 16 * k, x, y, param);
        const double dx = p[0] - bx, dy = p[1] - by;
        if (dx * dx + dy * dy >= kPushReach2) continue;
        double r[2], l[2];
        RotatePoint(r, x + 6, y + 16 * k, x, y, param);
        RotatePoint(l, x - 6, y + 16 * k, x, y, param);
        const double rd = (r[0] - bx) * (r[0] - bx) + (r[1] - by) * (r[1] - by);
        const double ld = (l[0] - bx) * (l[0] - bx) + (l[1] - by) * (l[1] - by);
        param += rd > ld ? -kPushTurn : kPushTurn;
        if (value > 0) value = 0;
        if (frame % 2 == 0) PlaySE(kSEHit3);
        return;
    }
}

void ElecBarTask::Swing() {
    // The angular speed loses angle/120 each frame. For example, at 0.6 radians it loses 0.005.
    value -= param / 120;
    param += value;
    // When the angle changes sign from the previous frame, the speed is cut to 60 %.
    if ((speedX > 0 && param < 0) || (speedX < 0 && param > 0)) value *= 0.6;
    // The angle is kept within ±90 degrees.
    if (param > kPi / 2) param = kPi / 2;
    if (param < -kPi / 2) param = -kPi / 2;
    speedX = param;
}

void ElecBarTask::PlaceHandle(OnlyCollisionTask* handle, double dx) {
    double top[2], bottom[2];
    RotatePoint(top, x + dx, y + 12, x, y, param);
    RotatePoint(bottom, x + dx, y + 64, x, y, param);
    handle->x = top[0];
    handle->y = top[1];
    // The hit box spans the rotated points at 12 and 64 pixels down. At angle 0 that gives width 0
    // and height 52.
    handle->hitWidth = TruncToInt(bottom[0] - top[0]);
    handle->hitHeight = TruncToInt(bottom[1] - top[1]);
    // A handle that has died is still moved but is no longer added for hits.
    if (!handle->dead) AddToHitList(*handle);
}

void ElecBarTask::Update() {
    if (leftHandle == nullptr) {
        // The handles are made on the first update, 6 pixels either side of the pivot.
        handleRecord.x = static_cast<int32_t>(x) - 6;
        leftHandle = std::make_unique<OnlyCollisionTask>(handleRecord);
        handleRecord.x = static_cast<int32_t>(x) + 6;
        rightHandle = std::make_unique<OnlyCollisionTask>(handleRecord);
    }

    // The handles report the hits they took since the last frame before the
    // bar turns by them, so a hit turns the bar in the frame it lands.
    leftHandle->Update();
    rightHandle->Update();
    TurnByShots();
    PushByBoss();
    Swing();
    PlaceHandle(leftHandle.get(), -6);
    PlaceHandle(rightHandle.get(), 6);

    // The cell alternates between 0 and 16 every 4 frames.
    cellX = ((frame / 4) % 2) * 16;
    // The bar leaves once it is more than 80 pixels left of the camera.
    if (x + 80 < CameraX) dead = 1;
    frame += 1;
    AddToDrawList(*this);
}

void ElecBarTask::Draw() {
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         width, height, 1.0, param, graph, 1, turn);
}

}  // namespace brennic
