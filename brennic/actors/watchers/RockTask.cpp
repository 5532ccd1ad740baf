/*
 * Rolls a rock along the ground and floor lines, bouncing and spinning. When its life runs out it
 * becomes six FallingObjectTask pieces that the rock owns and updates itself. Roll moves it, and
 * Break plays the sound, makes explosions and builds the pieces. Update chooses between the two,
 * drives the hit flash, and keeps the rock in the draw and hit lists only until it breaks.
 */
#include "actors/watchers/RockTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "actors/effects/FallingObjectTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// One debris piece: its cell, size, start offset from the centre, the sign
// of its x speed and its y speed.
struct PieceSpec {
    int32_t cellX, cellY, w, h, dx, dy, sign;
    double speedY;
};
constexpr PieceSpec kPieces[RockTask::kPieceCount] = {
    {0, 32, 12, 12, 6, -9, 1, -2.0},    {0, 44, 12, 12, -6, 10, -1, -1.0},
    {12, 32, 10, 8, -4, -10, -1, -2.0}, {12, 44, 10, 8, 5, 10, 1, -1.0},
    {22, 32, 6, 12, 13, -2, 1, -1.5},   {22, 45, 6, 12, -11, -4, -1, -1.5},
};

}  // namespace

RockTask::RockTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "rock");
    drawLayer = 11;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 14;
    hitHeight = 0;
    life = 20;
    lastLife = 20;
    if (record.parameter >= 100) {
        // A parameter of 100 or more holds a speed offset by 108: 118 gives 1.0 and 100 gives
        // -0.8, with a gentler fall cap of 3.
        value = (record.parameter - 108) / 10.0;
        maxFall = 3;
    } else {
        value = record.parameter;
        maxFall = 6;
    }
    speedX = 0.0;
    param = 0.0;
}

RockTask::~RockTask() = default;

void RockTask::Roll() {
    const double ground = map != nullptr ? map->GetGroundHeight(x + value) : 240.0;
    // Probes the floor at the next x and at the feet's height after this frame's fall.
    floorIndex = map != nullptr ? map->FindFloorLine(&floorY, x + value, y + 14 + speedX) : -1;
    param += value < 0 ? -spin : spin;
    spin *= 0.95;

    // y + 14 is the bottom of the radius-14 hit circle. A line from 1 above to 7 below it counts
    // as touched.
    const int gap = TruncToInt(floorY - (y + 14));
    const bool onLine = floorIndex >= 0 && gap >= -1 && gap <= 7;
    // A slow bounce sets lastBounceY, so the next one needs the rock to drop 48 pixels further.
    // Fast rocks never set it and may hop on every contact.
    if ((onLine || ground < y + 14) && y > lastBounceY + 48 && y < 768) {
        // A slow rock turns back and hops at -3. A fast rock keeps its direction and hops at
        // -2..-5 (GetRandom(3) is 0..3).
        if (std::fabs(value) < 0.9) {
            value = -value;
            lastBounceY = y;
            speedX = -3.0;
        } else {
            speedX = -(GetRandom(3) + 2);
        }
        spin = 9.0;
    }
    if (speedX < maxFall) speedX += 0.2;
    // While the band y - 8..y + 12 spans 760, each frame makes eight spray tasks 4 pixels apart at
    // y 758.
    if (y - 8 < 760 && 760 <= y + 12) {
        for (int i = 0; i < 8; ++i)
            CreateTask(0, map, kTypeSpray, static_cast<int32_t>(x) - 16 + 4 * i, 758);
    }
    x += value;
    y += speedX;
    // Gone once 32 pixels left of the camera or 48 below the view's bottom, taking CameraY + 240
    // as that bottom.
    if (CameraX > x + 32 || CameraY + 240 < y - 48) dead = 1;
}

void RockTask::Break() {
    // Setting broken first keeps Update from calling Break again. Frame 0 starts the 24-frame
    // timer.
    broken = 1;
    frame = 0;
    PlaySE(kSEDestroy);
    for (int i = 0; i < 3; ++i) {
        Explosion(map, 0, static_cast<int32_t>(x - 16), static_cast<int32_t>(y - 16));
    }
    for (int i = 0; i < kPieceCount; ++i) {
        const PieceSpec& s = kPieces[i];
        // Speed 1.0..2.0 in tenths, signed by the table.
        const double speed = s.sign * (GetRandom(10) / 10.0 + 1.0);
        // The rock owns each piece through unique_ptr, so the pieces end with it.
        pieces[i].reset(new FallingObjectTask(graph, static_cast<int32_t>(x) + s.dx,
                                              static_cast<int32_t>(y) + s.dy, s.cellX, s.cellY, s.w,
                                              s.h, drawLayer, speed, s.speedY, 0.0, 0.0));
    }
}

void RockTask::Update() {
    if (life <= 0 && !broken) Break();
    if (broken) {
        for (const auto& piece : pieces) {
            if (piece != nullptr) piece->Update();
        }
        // Frames count from Break, so rock and pieces go 24 frames after breaking.
        if (frame >= 24) dead = 1;
    } else {
        Roll();
    }

    frame += 1;
    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    // A broken rock leaves the draw and hit lists, so only its pieces remain updated.
    if (!broken) {
        AddToDrawList(*this);
        if (!dead) AddToHitList(*this);
    }
}

void RockTask::Draw() {
    BeginHitTint(flash);
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, 0, 0, 32, 32,
                         1.0, param * kDegree, graph, 1, turn);
    EndHitTint(flash);
}

}  // namespace brennic
