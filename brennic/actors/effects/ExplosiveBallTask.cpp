/*
 * A falling ball. Each frame gravity adds 0.2 to its fall speed, and it explodes when its next
 * step would reach the floor below or when it has been shot to zero life. Only an unshot ball with
 * noSplit 0 bursts into six bullets, and it is snapped onto the floor first. The final frame is
 * drawn only while life is still above zero, and it is never hittable then.
 */
#include "actors/effects/ExplosiveBallTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"

namespace brennic {

ExplosiveBallTask::ExplosiveBallTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeExplosiveBall, p, x_, y_, 20, 20)) {
    map = map_;
    graph = SheetOf(map, "bullets");
    cellX = 0;
    cellY = 24;
    hitShape = kHitCircle;
    hitX = 10;
    hitY = 10;
    hitWidth = 10;
    hitHeight = 0;
    life = 1;
    noSplit = p;
    drawLayer = noSplit == 0 ? 17 : 11;
    speedX = speedY = 0.0;
}

double ExplosiveBallTask::FloorBelow() const {
    // Without a map the floor is fixed at 240.
    if (map == nullptr) return 240.0;
    double floor = -1.0;
    // A floor line under the ball's bottom centre wins; failing that, the ground height at its
    // centre column is used.
    if (map->FindFloorLine(&floor, x + 10, y + 16) < 0) floor = map->GetGroundHeight(x + 10);
    return floor;
}

// Six bullets aimed at points 100 pixels away at 40..140 degrees, so they
// fan out upward from left to right.
void ExplosiveBallTask::Burst() {
    const double cx = x + 5, cy = y + 5;
    for (int i = 0; i < 6; ++i) {
        const double a = (40 + 20 * i) * 3.14159265358979323846 / 180.0;
        // The record's width and height fields carry the aim target, 100 pixels from the centre,
        // mirrored by the subtractions. For example, i = 0 gives a = 40 degrees and a target at
        // (cx - 76.6, cy - 64.3), up and to the left; i = 5 gives 140 degrees, up and to the
        // right.
        burstRecord =
            Record(kTypeSmallBullet, 1040, static_cast<int32_t>(x) + 5, static_cast<int32_t>(y) + 5,
                   static_cast<int32_t>(cx - 100 * std::cos(a)),
                   static_cast<int32_t>(cy - 100 * std::sin(a)));
        CreateMapObjectTask(map, burstRecord);
    }
}

void ExplosiveBallTask::Update() {
    const double floor = FloorBelow();
    speedY += 0.2;
    if (y + 16 + speedY >= floor || life <= 0) {
        PlaySE(kSEDestroy);
        for (int i = 0; i < 3; ++i) {
            // Three explosions with code 12, which puts them on layer 12, all at the same spot.
            Explosion(map, 12, static_cast<int32_t>(x - 6), static_cast<int32_t>(y - 6));
        }
        dead = 1;
        // A ball that was shot down (life 0) explodes without bursting.
        if (life > 0 && noSplit == 0) {
            life = 0;
            y = floor - 16;
            speedY = 0;
            Burst();
        }
    }
    // Splash when it comes down into the water at the bottom of an area.
    if (y > 720 && y + height > floor - 8) {
        for (int i = 0; i < 6; ++i) {
            // Six sprays 4 pixels apart, with parameters -5, -3 and so on up to 5, at the fixed y
            // of 758.
            CreateTask(-5 + 2 * i, map, kTypeSpray, static_cast<int32_t>(x) + 4 * i - 2, 758);
        }
    }
    y += speedY;
    // Cells 0, 20 and 40 cycle, changing every five frames.
    cellX = ((frame / 5) % 3) * 20;
    frame += 1;
    if (life > 0) {
        AddToDrawList(*this);
        if (!dead) AddToHitList(*this);
    }
}

}  // namespace brennic
