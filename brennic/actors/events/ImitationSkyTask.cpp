/*
 * Runs a stage backdrop and its scripted events from one per-frame Update. Update ends the task
 * once its y moves from where it started. Otherwise it scrolls the ray strips at a quarter of the
 * camera's x motion, runs Direct when a map is set, and queues the task for Draw. Direct keeps its
 * state between calls in the frame counter, rockRecord and drops. It switches the area's scroll
 * lock from 9 to 10 near the area's right end, spawns rocks on cycles that depend on the lock,
 * starts the boss once, and sets off a splash that also stops the sky from drawing.
 */
#include "actors/events/ImitationSkyTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr uint8_t kLocksRun = 9;    // no scrolling left or down
constexpr uint8_t kLocksDrop = 10;  // no scrolling left or up
}  // namespace

ImitationSkyTask::ImitationSkyTask(const MapObject& record, MapData* map_)
    : Character(record), rockRecord(Record(kTypeRock, 0, 0, 0, 32, 32)) {
    map = map_;
    drawLayer = 28;
    // The strips start 16 pixels apart (0, 16, …, 304), spreading the 20 rays evenly over the
    // 320-pixel wrap range.
    for (int i = 0; i < kStripCount; ++i) strips[i] = 16.0 * i;
    // Kept so Update can tell when something has moved the task's y and end it.
    startY = y;
    // Seeding this makes the first Update see a camera step of 0, so the rays do not jump.
    lastCameraX = CameraX;
    lineColor = static_cast<int32_t>(GetColor(45, 85, 124));
}

// Locks, rocks, the boss and the splash; only in areas taller than the view.
void ImitationSkyTask::Direct() {
    AreaData& area = map->Current();
    // The switch fires only while the player is alive and the camera x equals (width - 20) * 16;
    // for an area 100 wide that is x 1280. Resetting frame to 0 starts the drop cycles from a
    // known point.
    if (CurrentLife > 0 && area.scrollLocks == kLocksRun && CameraX == (area.width - 20) * 16) {
        area.scrollLocks = kLocksDrop;
        CameraFollowY = 152.0;
        frame = 0;
    }
    // Areas 15 high or less get no rocks, boss or splash.
    if (area.height <= 15) return;

    if (area.scrollLocks == kLocksRun) {
        // Rolling rocks come on frames that are multiples of 157 or 221 (157, 221, 314, 442, …).
        // They appear 16 pixels past the right edge of the 320-wide view, 32 plus a random amount
        // above the ground at the view's right edge.
        if ((frame % 157 == 0 || frame % 221 == 0) && CameraX > 64) {
            rockRecord.parameter = -1;
            rockRecord.x = CameraX + 336;
            rockRecord.y =
                static_cast<int32_t>(map->GetGroundHeight(CameraX + 320)) - GetRandom(48) - 32;
            CreateMapObjectTask(map, rockRecord);
        }
    } else if (area.scrollLocks == kLocksDrop) {
        if ((frame % 61 == 0 || frame % 106 == 0) && CameraY > 32 && CameraY < 512) {
            // The parameter cycles through drops * 10 mod 16: drops 0, 1, 2, 3 give 100, 110, 104,
            // 114.
            rockRecord.parameter = 100 + (drops * 10) % 16;
            rockRecord.x = static_cast<int32_t>(PlayerPosition.x) + 10;
            rockRecord.y = CameraY - 32;
            CreateMapObjectTask(map, rockRecord);
            drops += 1;
        } else if (CameraY == 576 && rockRecord.parameter != kBossStarted) {
            CreateMapObjectTask(map, Record(kTypeScrofa, 1, 0, 572, 380, 168));
            CameraFollowY = 120.0;
            rockRecord.parameter = kBossStarted;
        }
    }
    // The drawLayer == 28 test limits the splash to one time; dropping to layer 0 also stops the
    // sky from drawing.
    if (area.scrollLocks == kLocksDrop && PlayerPosition.y >= 700 && !PlayerFalling &&
        drawLayer == 28) {
        drawLayer = 0;
        for (int i = 0; i < 6; ++i) {
            // Six small droplets (p 0), spread from 2 pixels left of the player's x to 18 pixels
            // right of it, are created at the water line y 758.
            CreateTask(0, map, kTypeSpray, static_cast<int32_t>(PlayerPosition.x) + 4 * i - 2, 758);
        }
    }
    frame += 1;
}

void ImitationSkyTask::Update() {
    if (y != startY) {
        dead = 1;
        return;
    }
    cameraStep = CameraX - lastCameraX;
    for (double& s : strips) {
        // Rays move a quarter as fast as the camera and wrap into [0, 320). A camera step of 8
        // moves each ray 2 pixels left.
        s -= cameraStep * 0.25;
        while (s < 0) s += 320;
        while (s >= 320) s -= 320;
    }
    if (map != nullptr) Direct();
    lastCameraX = CameraX;
    AddToDrawList(*this);
}

// Four passes of rays and bands under a box that grows down each pass, so
// the rays fade toward the horizon.
void ImitationSkyTask::Draw() {
    // Each ray runs from (sx, 64) up to (3 * sx - 320, -2), so it fans outward from screen x 160:
    // sx 0 reaches -320 at the top and sx 320 reaches 640.
    const unsigned int boxColor = GetColor(57, 107, 156);
    const unsigned int color = static_cast<unsigned int>(lineColor);
    for (int pass = 1; pass <= 4; ++pass) {
        SetDrawBlendMode(KIT_BLEND_SUB, 16);
        for (double s : strips) {
            const int sx = static_cast<int>(s);
            DrawLine(sx, 64, 3 * sx - 320, -2, color);
        }
        SetDrawBlendMode(KIT_BLEND_SUB, 12);
        for (int band : {24, 40, 48, 52}) DrawLine(0, band, 320, band, color);
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
        // With integer division the box top is 32, 48, 54, 56 over the four passes, and its bottom
        // is always 66.
        DrawBox(0, 64 - 32 / pass, 320, 66, boxColor, 1);
    }
}

}  // namespace brennic
