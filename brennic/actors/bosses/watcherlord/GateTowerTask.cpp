/*
 * Raises a tower from y 192 to 48 at 3 per frame while carrying one point of the ground line with
 * its top, then builds its four gates and updates them each frame while open. The owner sets state
 * 2 to close them. Once every gate reports closed, the tower sinks at 2 per frame, and at the
 * bottom it raises an area change request.
 */
#include "actors/bosses/watcherlord/GateTowerTask.h"

#include "actors/ActorHelpers.h"
#include "actors/bosses/watcherlord/WatcherGateTask.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kBottomY = 192;
constexpr double kTopY = 48;
}  // namespace

// The body is 48 wide and 208 high. The gate records sit 8 right of the tower edge at y 56, 104,
// 152 and 200, with parameter 640, the value the gate treats as drawn by its tower.
GateTowerTask::GateTowerTask(MapData* map_, int32_t x_, uint8_t point)
    : Character(Record(kTypePart, 0, x_, static_cast<int32_t>(kBottomY), 48, 208)),
      groundPoint(point) {
    map = map_;
    graph = SheetOf(map, "wchrlord");
    drawLayer = 16;
    life = 1;
    for (int i = 0; i < kGateCount; ++i) {
        gateRecords[i] = Record(kTypeWatcherGate, 640, x_ + 8, 56 + 48 * i, 32, 32);
    }
}

GateTowerTask::~GateTowerTask() = default;

void GateTowerTask::MoveGroundPoint(int32_t topY) {
    if (map == nullptr) return;
    // Point 5 (the left tower) follows the tower's right edge and any other point its left edge.
    // For example, a tower at x 1920 with point 5 moves the point at x 1968.
    const int32_t px = static_cast<int32_t>(x) + (groundPoint == 5 ? 48 : 0);
    map->SetGroundPoint(groundPoint, px, topY);
}

void GateTowerTask::Update() {
    switch (state) {
        case 0:
            // From 192 the top reaches 48 after 48 frames. While rising, the ground point is kept
            // 8 above the top.
            if (y > kTopY) {
                y -= 3;
                MoveGroundPoint(static_cast<int32_t>(y) - 8);
            } else {
                state = 1;
                for (int i = 0; i < kGateCount; ++i) {
                    // Only missing gates are built, so gates that already exist are kept.
                    if (gates[i] == nullptr)
                        gates[i].reset(new WatcherGateTask(gateRecords[i], map));
                }
            }
            break;
        case 1:
            for (const auto& gate : gates) {
                if (gate != nullptr) gate->Update();
            }
            break;
        case 2: {
            bool closed = true;
            // Every gate takes a closing step in the same frame. The tower moves on only when none
            // of them is still closing, and an empty slot counts as closed.
            for (const auto& gate : gates) {
                if (gate != nullptr && !gate->CloseStep()) closed = false;
            }
            if (closed) state = 3;
            break;
        }
        case 3:
            if (y < kBottomY) {
                y += 2;
                MoveGroundPoint(static_cast<int32_t>(y));
            } else {
                // An area change request that is already pending is left as it is.
                if (!AreaChangeRequest) AreaChangeRequest = 1;
                state = 4;
            }
            break;
        default: break;
    }
    frame += 1;
    AddToDrawList(*this);
}

void GateTowerTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    DrawRectGraph(sx, sy, 64, 112, 48, 16, graph, 1, 0);
    for (int i = 0; i < kGateCount; ++i)
        DrawRectGraph(sx, sy + 16 + 48 * i, 64, 128, 48, 48, graph, 1, 0);
    // In states 0, 3 and 4 only the cap and the four empty frames show, with no gates.
    if (state == 1 || state == 2) {
        for (const auto& gate : gates) {
            if (gate != nullptr) gate->Draw();
        }
    }
}

}  // namespace brennic
