// An invisible spawner of chrome balls (one every 14 frames) that, with a
// parameter n, first lays a chain of n further makers along the ground.
#pragma once

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

class ChromeRedMakerTask : public Character {
public:
    ChromeRedMakerTask(const MapObject& record, MapData* map);
    void Update() override;

    MapObject chromeRecord;
    MapObject nextRecord;
};

}  // namespace brennic
