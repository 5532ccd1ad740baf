/*
 * Spawns nautiluses as a timed generator. On frames where frame % 6 is 1, a random roll may place
 * one just off the left or right edge of the view, at a height kept clear of the player's. The
 * generator ends once the camera's x passes param.
 */
#include "actors/flyers/NautilusMakerTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

NautilusMakerTask::NautilusMakerTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    hitShape = 0;
    life = 1;
    nautilusRecord = Record(kTypeNautilus, 0, 0, 0, 32, 32);
}

void NautilusMakerTask::Update() {
    if (frame % 6 == 1 && GetRandom(4) > 2) {
        // GetRandom(1) picks between the two edges: camera x - 48 or camera x + 336.
        nautilusRecord.x = GetRandom(1) * 384 + CameraX - 48;
        int32_t ny = CameraY + GetRandom(208);
        // Heights from 20 pixels above the player to 40 below are re-rolled, so a nautilus never
        // enters level with the player.
        while (ny > PlayerPosition.y - 20 && ny < PlayerPosition.y + 40)
            ny = CameraY + GetRandom(208);
        nautilusRecord.y = ny;
        CreateMapObjectTask(map, nautilusRecord);
    }
    if (CameraX > param) dead = 1;
    frame += 1;
}

}  // namespace brennic
