/*
 * Opens a gate in three 32-wide cell steps once its left edge is closer than `param` to the view's
 * left edge. While fully open, it releases a watcher from its centre every 16 frames, and it is
 * marked dead once 64 left of the view. CloseStep replaces Update while a tower closes the gate,
 * winding the cell back to 0.
 */
#include "actors/bosses/watcherlord/WatcherGateTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"

namespace brennic {

namespace {
constexpr int32_t kOpenCell = 96;
constexpr int32_t kInvisibleGate = 720;
constexpr double kSelfDrawnBelow = 640;
}  // namespace

WatcherGateTask::WatcherGateTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "wchrgate");
    drawLayer = 16;
    life = 1;
    int32_t watcherRow = 0;
    if (record.parameter == kInvisibleGate) {
        cellX = kOpenCell;
        watcherRow = 32;
    } else if (record.parameter > 1000) {
        cellY = 64;
        watcherRow = 32;
        param = record.parameter - 1000;
    }
    watcherRecord = record;
    watcherRecord.type = kTypeWatcher;
    watcherRecord.parameter = watcherRow;
    watcherRecord.x = record.x + 16;
    watcherRecord.y = record.y + 16;
}

void WatcherGateTask::Update() {
    if (x + width - CameraX < -64) dead = 1;
    // One cell step every third frame, so opening from 0 to 96 takes three steps over at most 9
    // frames.
    if (x - CameraX < param && cellX < kOpenCell && frame % 3 == 0) cellX += 32;
    // The row-64 gate hides once open and goes on releasing unseen.
    if (cellY == 64 && cellX == kOpenCell && frame % 3 == 0) drawLayer = 0;
    if (cellX == kOpenCell && frame % 16 == 0) CreateMapObjectTask(map, watcherRecord);
    frame += 1;
    if (param < kSelfDrawnBelow) AddToDrawList(*this);
}

bool WatcherGateTask::CloseStep() {
    // A step back happens only on frames where frame % 4 is 2, so closing from 96 takes about 12
    // frames. Calls after that keep returning true.
    if (frame % 4 == 2 && cellX > 0) cellX -= 32;
    frame += 1;
    return cellX == 0;
}

}  // namespace brennic
