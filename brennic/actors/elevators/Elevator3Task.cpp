/*
 * Drives the final boss's platform. In state 0 it waits 120 frames, then rises half a pixel a
 * frame until y reaches 240, where it sets stage signal 6 and starts the boss tune. In state 1 it
 * takes its speed from stage signal 5 and scrolls the camera by that speed. Each Update runs the
 * state step, then BreakUp, then MoveFloor, which applies `value` to y and to ground points 2 and
 * 3. Draw places the platform at its own y in state 1 and under the player in state 0.
 */
#include "actors/elevators/Elevator3Task.h"

#include <algorithm>

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {

namespace {
// Negative speeds move the platform up, because MoveFloor adds `value` to y.
constexpr double kRiseSpeed = -0.5;
constexpr double kArenaY = 240.0;
constexpr double kFallAwaySpeed = 4.5;
constexpr double kPlayerAbove = 27.0;
}  // namespace

Elevator3Task::Elevator3Task(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "elev3");
    drawLayer = 15;
    value = 0.0;
    life = 30;
}

void Elevator3Task::RiseToBoss() {
    // The frame count starts at construction, so the camera follow, the made object and the rise
    // all begin 120 frames in.
    if (frame == 120) {
        CameraFollowY = 188.0;
        CreateMapObjectTask(map, Record(kTypeSapiens, 0, 32, 0, 256, 304));
        value = kRiseSpeed;
    }
    if (frame == 220) PlayBGM("./bgm/bgm6.pttune");
    // This is an exact comparison, so the fade fires only on a frame where y lands exactly on 400.
    if (y == 400.0) pxtone_Tune_Fadeout(3600);
    // Clamping to 240 stops any overshoot. Resetting frame lets BreakUp count from the start of
    // the fight.
    if (y <= kArenaY) {
        y = kArenaY;
        value = 0.0;
        StageSignals[6] = 1.0;
        PlayBGM("./bgm/boss2.pttune");
        frame = 0;
        state = 1;
    }
}

void Elevator3Task::FollowPush() {
    AreaData& a = map->Current();
    // Once the platform has fallen past the area's bottom plus 120, it no longer follows pushes or
    // moves the camera.
    if (y >= a.height * 16 + 120) return;
    value = StageSignals[5];
    // The signal is cleared after it is read, so each push moves the platform only once.
    StageSignals[5] = 0.0;
    a.scrollLocks = 0;
    int32_t target = CameraY + static_cast<int32_t>(value);
    // After the win, the view gains one extra pixel a frame on downward moves while CameraY is
    // under 360.
    if (BossDefeated && CameraY < 360 && value > 0) target += 1;
    map->ScrollCamera(0, target);
    // CameraY takes the map's camera value after the scroll rather than the requested target.
    CameraY = map->cameraY;
    if (value > 0) PlayerDrift.y = value;
    a.scrollLocks = kLockUp | kLockDown;
}

void Elevator3Task::BreakUp() {
    if (!BossDefeated || value <= 0.01) return;
    // Bursts come every `life` frames, and the gap shrinks by one down to 2. For example, bursts
    // land on frame multiples of 30, then of 29, and so on.
    if (life > 0 && frame % life == 0) {
        for (int i = 0; i < 3; ++i) {
            Explosion(map, 360, static_cast<int32_t>(x) + GetRandom(width - 32),
                      static_cast<int32_t>(y) + GetRandom(24));
        }
        life = std::max(2, life - 1);
    }
    // Clearing this stops Draw from drawing the light bar.
    lightBar = 0;
}

void Elevator3Task::MoveFloor() {
    const int32_t bottom = map->Current().height * 16 + 120;
    // Past a speed of 4.5 the floor falls freely, and the ground points are pinned at the bottom
    // so they stop following y.
    if (BossDefeated && value > kFallAwaySpeed) {
        y += value;
        // The player is carried no lower than standing height above it.
        PlayerDrift.y = std::min(PlayerDrift.y, (y - kPlayerAbove) - PlayerPosition.y);
        map->SetGroundPoint(2, 32, bottom);
        map->SetGroundPoint(3, 288, bottom);
    } else if (CurrentLife > 0 || StageSignals[6] > 0.5) {
        y += value;
        map->SetGroundPoint(2, 32, static_cast<int32_t>(y));
        map->SetGroundPoint(3, 288, static_cast<int32_t>(y));
    }
}

void Elevator3Task::Update() {
    if (map != nullptr) {
        if (state == 0) {
            RiseToBoss();
        } else {
            FollowPush();
        }
        BreakUp();
        MoveFloor();
    }
    frame += 1;
    AddToDrawList(*this);
}

void Elevator3Task::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    // In state 1 y is rounded to the nearest pixel; before that the platform is drawn 20 pixels
    // below the player.
    const int top =
        state == 1 ? static_cast<int>(y + 0.5) : static_cast<int>(PlayerPosition.y) + 20;
    DrawRectGraph(sx, top - CameraY, cellX, cellY, width, height, graph, 1, 0);
    if (!lightBar) return;
    const int barY =
        (state == 1 ? static_cast<int>(y) + 5 : static_cast<int>(PlayerPosition.y) + 25) - CameraY;
    // The column cycles through 112, 120 and 128, changing every 8 frames.
    const int column = ((frame / 8) % 3) * 8 + 112;
    // The bar is 32 one-pixel strips 8 wide (256 pixels). A few fixed strips take rows 58 or 60
    // instead of 56.
    for (int i = 0; i < 32; ++i) {
        int row = 56;
        if (i == 0 || i == 4 || i == 13 || i == 24) row = 58;
        if (i == 7 || i == 18 || i == 27 || i == 31) row = 60;
        DrawRectGraph(sx + 8 * i, barY, column, row, 8, 1, graph, 1, 0);
    }
}

}  // namespace brennic
