/*
 * Builds one soldier record at the maker's own position, then on most sixth frames hands a copy to
 * CreateMapObjectTask. Width-1 makers move the record first. Spawning goes on until the camera
 * passes `param` or moves below the maker.
 */
#include "actors/troops/SoldierMakerTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int kMaxTasksForSpawn = 500;
}

SoldierMakerTask::SoldierMakerTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    soldierRecord = Record(kTypeSoldier, record.parameter == 9999 ? 2 : 0, static_cast<int32_t>(x),
                           static_cast<int32_t>(y), 32, 40);
}

void SoldierMakerTask::Update() {
    // Frames 1, 7, 13 and so on qualify, and GetRandom(4) > 1 passes for 2, 3 or 4 out of 0..4.
    if (frame % 6 == 1 && GetRandom(4) > 1) {
        if (width == 1) {
            // GetRandom(1) is 0 or 1, so the soldier starts at CameraX - 48 or CameraX + 336.
            soldierRecord.x = GetRandom(1) * 384 + CameraX - 48;
            const double ground =
                map != nullptr ? map->GetGroundHeight(soldierRecord.x + 16) : 240.0;
            soldierRecord.y = static_cast<int32_t>(ground) - 40;
        }
        // No spawn while the task list holds 500 or more tasks.
        if (TaskList.count < kMaxTasksForSpawn) CreateMapObjectTask(map, soldierRecord);
    }
    if (CameraX > param || CameraY > y + height) dead = 1;
    frame += 1;
}

}  // namespace brennic
