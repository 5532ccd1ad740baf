/*
 * Drives one wall screen through its display modes and its break-up. Update counts `countdown`
 * down while the camera rests at kWatchCameraX. At zero it draws a new countdown and starts the
 * switch-over to the eye (mode 7). The bar and second displays end themselves through modes 5 and
 * 6. Break watches the ground height at kTowerX: when the tower rises it arms breakStage, and once
 * the tower sinks it raises breakStage each frame up to the countdown. At that point the screen
 * explodes and Draw shows nothing more.
 */
#include "actors/watchers/MonitorTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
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
// The top of the WatcherLord's left tower stands on the ground here.
constexpr double kTowerX = 1967;
constexpr double kTowerUpHeight = 50;
constexpr int32_t kWatchCameraX = 1920;
}  // namespace

MonitorTask::MonitorTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "monitor");
    drawLayer = 19;
    life = 1;
    mode = record.parameter;
    // GetRandom(59) + 1 gives 1..60 frames.
    countdown = static_cast<uint8_t>(GetRandom(59) + 1);
    ResetBars();
}

void MonitorTask::ResetBars() {
    // Only modes 1 and 2 set bars; other modes leave them as they are.
    if (mode == 1) {
        bars[0] = bars[1] = bars[2] = 15;
    } else if (mode == 2) {
        bars[0] = 24;
        bars[1] = 30;
        bars[2] = 34;
    }
}

void MonitorTask::BarDisplay() {
    // The rise on every sixth frame and the fall three frames later cancel out, so only the extra
    // step every 20 frames raises the level.
    if (frame % 6 == 0) level += 1;
    if (frame % 6 == 3) level -= 1;
    if (frame % 20 == 19) level += 1;
    // Above level 3, every second frame one bar, in turn 0, 1, 2, loses a unit. With 15 units
    // each, the three bars take about 90 frames to empty.
    if (level > 3 && frame % 2 == 0) {
        int8_t& bar = bars[(frame / 2) % 3];
        if (bar > 0) bar -= 1;
        if (bars[0] <= 0 && bars[1] <= 0 && bars[2] <= 0) mode = 5;
    }
}

void MonitorTask::SecondDisplay() {
    if (frame % 2 != 0) return;
    // Phase 0 empties the bars two units at a time. Phase 1 fills bars[0] to 33 and shows bars[1]
    // as a fifth of it, flickering by one; at 33 it shows 6 or 7.
    if (level == 0) {
        int8_t& bar = bars[(frame / 2) % 3];
        if (bar > 0) bar = static_cast<int8_t>(bar >= 2 ? bar - 2 : 0);
        if (bars[0] <= 0 && bars[1] <= 0 && bars[2] <= 0) level = 1;
    } else {
        if (bars[0] < 33) bars[0] += 1;
        bars[1] = static_cast<int8_t>(bars[0] / 5 + (frame % 6 < 3 ? 1 : 0));
        if (bars[0] >= 33) mode = 6;
    }
}

void MonitorTask::Eye() {
    // The radius reaches 16 after eight frames.
    if (eyeRadius < 16) eyeRadius += 2;
    const double cx = x + 32, cy = y + 32;
    // Angle from straight up to the player. If no angle can be found, the last one is kept.
    const double angle = GetVectorAngle(0, -100, PlayerPosition.x + 10 - cx, PlayerPosition.y - cy);
    if (angle != kNoAngle) value = angle;
    double p[2];
    RotatePoint(p, cx, cy - eyeRadius, cx, cy, value);
    // The eye runs on a flattened path: its height shrinks with its sideways reach.
    const double u = (eyeRadius - std::fabs(p[0] - cx)) * 0.25;
    speedX = p[0];
    speedY = p[1] > cy ? cy + u : cy - u;
}

void MonitorTask::Break() {
    const double tower = map != nullptr ? map->GetGroundHeight(kTowerX) : 240.0;
    // A ground height of 50 or less at the tower means the tower is up, and breakStage is held at
    // 1.
    if (tower <= kTowerUpHeight) {
        breakStage = 1;
    } else if (breakStage >= 1 && countdown >= breakStage) {
        if (countdown == breakStage) {
            PlaySE(kSEDestroy);
            for (int i = 0; i < 2; ++i)
                Explosion(map, 0, static_cast<int32_t>(x) + 16, static_cast<int32_t>(y) + 16);
        }
        breakStage += 1;
    }
    // A broken screen gives off small smoke every 8 frames, placed by countdown % 32.
    if (Broken() && frame % 8 == 0) {
        const int c = countdown % 32;
        CreateTask(15, map, kTypeSmallSmoke, static_cast<int32_t>(x) + c + 11,
                   static_cast<int32_t>(y) + c + 11);
    }
}

void MonitorTask::Update() {
    // The countdown is also the screen's place in the break-up order; screens
    // still showing bars keep counting during the break-up.
    if (CameraX == kWatchCameraX && mode < 3 && life == 1) {
        // Counts only while life is 1, that is, not during a switch-over.
        countdown -= 1;
        if (countdown == 0) {
            countdown = static_cast<uint8_t>(GetRandom(59) + 1);
            mode = 7;
        }
    }
    switch (mode) {
        case 1: BarDisplay(); break;
        case 2: SecondDisplay(); break;
        case 3: Eye(); break;
        case 5:
        case 6:
        case 7:
            // Life runs 2..6, so a switch-over shows the static cell for five frames.
            life += 1;
            if (life >= 6) {
                mode = mode == 5 ? 2 : (mode == 6 ? 1 : 3);
                level = 0;
                // Frame -1 becomes 0 at the increment below, so the new display starts from its
                // first frame.
                frame = -1;
                life = 1;  // ready for the next countdown and switch-over
                ResetBars();
            }
            break;
        default: break;
    }
    Break();
    if (CameraX > x + width) dead = 1;
    frame += 1;
    AddToDrawList(*this);
}

// Sheet layout: the 64 x 64 frame at (0, 0), the eye's face at (64, 0), the
// static at (128, 0); a 36 x 8 bar strip at (0, 64), a 8 x 36 one at
// (40, 64), a light at (52, 64), a level lamp at (64, 64), the eye at
// (100, 70).
void MonitorTask::Draw() {
    if (Broken()) return;
    const int sx = static_cast<int>(x) - CameraX, sy = static_cast<int>(y) - CameraY;
    DrawRectGraph(sx, sy, 0, 0, 64, 64, graph, 1, 0);
    switch (mode) {
        case 1:
            for (int i = 0; i < 3; ++i) {
                // Vertical bars grow upward from sy + 50, taking bars[i] rows of the 8 x 36 strip.
                if (bars[i] > 0)
                    DrawRectGraph(sx + 14 + 14 * i, sy + 50 - bars[i], 40, 64, 8, bars[i], graph, 1,
                                  0);
            }
            // At most four level lamps, even when level climbs higher.
            for (int i = 0; i < level && i < 4; ++i)
                DrawRectGraph(sx + 10 + 12 * i, sy + 52, 64, 64, 8, 8, graph, 1, 0);
            break;
        case 2:
            for (int i = 0; i < 3; ++i) {
                if (bars[i] > 0)
                    DrawRectGraph(sx + 14, sy + 12 + 12 * i, 0, 64, bars[i], 8, graph, 1, 0);
            }
            if (level == 1) DrawRectGraph(sx + 48, sy + 50, 52, 64, 8, 8, graph, 1, 0);
            break;
        case 3:
            DrawRectGraph(sx, sy, 64, 0, 64, 64, graph, 1, 0);
            // The 12 x 12 eye cell is centred on the eye's world position.
            DrawRectGraph(static_cast<int>(speedX) - 6 - CameraX,
                          static_cast<int>(speedY) - 6 - CameraY, 100, 70, 12, 12, graph, 1, 0);
            break;
        // Modes 5, 6 and 7 show the static cell.
        default: DrawRectGraph(sx, sy, 128, 0, 64, 64, graph, 1, 0); break;
    }
}

}  // namespace brennic
