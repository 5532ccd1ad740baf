#include "actors/lifts/FixedLineTask.h"

#include "engine/GameState.h"
#include "engine/MapData.h"

namespace brennic {

FixedLineTask::FixedLineTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    drawLayer = 15;
    if (map != nullptr) {
        line = map->AddFloorLine(record.x, record.y, record.x + record.w, record.y + record.h);
    }
}

void FixedLineTask::Update() {
    // Only the task goes; its segment keeps its slot in the floor-line table.
    if (x + width - CameraX < -64) dead = 1;
    frame += 1;
}

}  // namespace brennic
