/*
 * Drives one shaft platform through each update. It breaks when its StageSignals slot is negative.
 * It rises half a pixel per frame after frame 30 while the floor under the player lies below the
 * top line, and wraps 288 pixels down on leaving the view or reaching the top. It then writes its
 * height into its slot and moves its floor segment with it.
 */
#include "actors/lifts/UpLiftTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"

namespace brennic {

namespace {
constexpr double kWrap = 288.0;
constexpr double kTop = 192.0;
}  // namespace

UpLiftTask::UpLiftTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeUpLift, p, x_, y_, 86, 14)) {
    map = map_;
    graph = SheetOf(map, "uplift");
    drawLayer = 15;
    // Only slots 0..2 belong to the shaft; anything else would reach into
    // the other signals (or past the array).
    signal = (p >= 0 && p <= 2) ? p : 0;
    if (map != nullptr) {
        area = map->areaNumber;
        // The walkable segment is 80 wide, while the sprite is 86.
        line = map->AddFloorLine(x_, y_, x_ + 80, y_);
    }
}

void UpLiftTask::Break() {
    PlaySE(kSEDestroy);
    const int32_t ex = static_cast<int32_t>(x) + 64;
    const int32_t ey = static_cast<int32_t>(y) - 8;
    for (int32_t p : {405, 495, 585, 675}) Explosion(map, p, ex, ey);
    CreateTask(0, map, kTypeUpLiftBroken, static_cast<int32_t>(x) + 43,
               static_cast<int32_t>(y) + 7);
    // A broken platform is not removed: it comes back 288 pixels lower.
    y += kWrap;
}

void UpLiftTask::Update() {
    if (map == nullptr || map->areaNumber != area) {
        dead = 1;
        return;
    }
    // A negative value marks a break; this same update overwrites the slot with y.
    if (StageSignals[signal] < 0) Break();

    const int32_t found = map->FindFloorLine(&floorY, x + 43, PlayerPosition.y);
    if (found < 0 && CameraY > 240) floorY = map->Current().height * 16;

    // floorY is the floor found under the player; the lift rises only while that floor lies below
    // the 192 top line.
    if (frame > 30 && floorY > kTop) y -= 0.5;
    // A platform more than 16 pixels above the camera's top drops by kWrap; e.g. y 100 with
    // CameraY 130 gives 130 > 116, so y becomes 388.
    if (CameraY > y + 16) y += kWrap;
    // Reaching the top spawns a hiding copy at (160, 193) that slides away, while this platform
    // wraps down.
    if (y < kTop) {
        CreateTask(0, map, kTypeUpLiftHide, 160, 193);
        y += kWrap;
    }

    StageSignals[signal] = y;
    if (line >= 0 && line < map->floorLineCount) {
        const int32_t ix = static_cast<int32_t>(x);
        const int32_t iy = static_cast<int32_t>(y);
        map->floorLines[line] = FloorLine{ix, iy, ix + 80, iy};
    }
    frame += 1;
    AddToDrawList(*this);
}

}  // namespace brennic
