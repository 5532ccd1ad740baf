/*
 * Spawns goblins at the right screen edge in bursts of three, 40 frames apart, once every 240
 * frames. This happens only while the camera's right edge is left of param, and the task marks
 * itself dead once the map's area number changes.
 */
#include "actors/GoblinMakerTask.h"

#include "actors/GoblinTask.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Spawn.h"
#include "engine/TypeIds.h"

namespace oskvald {

GoblinMakerTask::GoblinMakerTask(MapData* m, const MapObject& record) : Character(record) {
    map = m;
    hitShape = kShapeNone;
    goblin.type = kTypeGoblin;
    goblin.param = 0;
    goblin.w = 32;
    goblin.h = 48;
    areaNumber = m->areaNumber;
    AppendToGroup(kGroupEvent);
}

void GoblinMakerTask::Update() {
    if (map->areaNumber != areaNumber) {
        dead = 1;
        return;
    }
    if (CameraX + 320 < param) {
        int t = frame % 240;
        if (t == 0 || t == 40 || t == 80) {
            goblin.x = CameraX + 320;
            // Goblins are 48 tall, so this puts their feet on the ground at the screen edge.
            goblin.y = static_cast<int>(map->GetGroundHeight(CameraX + 320) - 48);
            Spawn<GoblinTask>(map, goblin);
        }
    }
    ++frame;
}

}  // namespace oskvald
