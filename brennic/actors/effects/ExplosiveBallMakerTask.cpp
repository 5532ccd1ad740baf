/*
 * An invisible spawner that creates an explosive ball 6 pixels right of and 4 above its position
 * on frames 16, 36, 56 and so on. It removes itself once it is more than 64 pixels left of the
 * view or 120 above it.
 */
#include "actors/effects/ExplosiveBallMakerTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"

namespace brennic {

ExplosiveBallMakerTask::ExplosiveBallMakerTask(const MapObject& record, MapData* map_)
    : Character(record) {
    map = map_;
}

void ExplosiveBallMakerTask::Update() {
    if (x + width - CameraX < -64 || y + height < CameraY - 120) dead = 1;
    // Runs in the frame that ends it too.
    if (frame % 20 == 16) {
        CreateTask(0, map, kTypeExplosiveBall, static_cast<int32_t>(x) + 6,
                   static_cast<int32_t>(y) - 4);
    }
    frame += 1;
}

}  // namespace brennic
