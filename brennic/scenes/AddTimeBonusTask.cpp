#include "scenes/AddTimeBonusTask.h"

#include "engine/GameState.h"

namespace brennic {

AddTimeBonusTask::AddTimeBonusTask(const MapObject& record, MapData* map) : Character(record) {
    this->map = map;
    TimeBonus += record.parameter;
    dead = 1;  // never acts; its default Draw and Update stay unused
}

}  // namespace brennic
