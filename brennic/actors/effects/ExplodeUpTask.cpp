/*
 * A spawner that draws nothing itself. On frames 0, 9, 18 and so on it creates one explosion at a
 * randomly chosen upward angle and counts down.
 */
#include "actors/effects/ExplodeUpTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

ExplodeUpTask::ExplodeUpTask(int32_t count_, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeExplodeUp, count_, x_, y_, 0, 0)), count(count_) {
    map = map_;
}

ExplodeUpTask::ExplodeUpTask(const MapObject& record, MapData* map_)
    : Character(record), count(record.parameter) {
    map = map_;
}

void ExplodeUpTask::Update() {
    if (frame % 9 == 0) {
        // 20 degrees left of up, straight up, 20 degrees right of up; speed 2.
        static const int32_t kCodes[3] = {700, 360, 380};
        Explosion(map, kCodes[GetRandom(2)], static_cast<int32_t>(x), static_cast<int32_t>(y + 8));
        count -= 1;
    }
    // count reaches exactly 0 only from a positive start. The chain also ends once the camera's
    // left edge is more than 32 pixels past it.
    if (CameraX > x + 32 || count == 0) dead = 1;
    frame += 1;
}

}  // namespace brennic
