// An invisible spawner that drops an explosive ball every 20 frames until
// the view leaves it behind.
#pragma once

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

class ExplosiveBallMakerTask : public Character {
public:
    ExplosiveBallMakerTask(const MapObject& record, MapData* map);
    void Update() override;
};

}  // namespace brennic
