// A fixed muzzle that fires a rapid bullet every third frame; a maker of
// width 2 first adds two more muzzles 16 and 32 pixels to its right.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = muzzle; w = 2 for a row of three; h = the bullets'
// direction; parameter = the bullets' stop coordinate, also the camera x
// (plus 32) at which the maker goes.
class RapidBulletMakerTask : public Character {
public:
    RapidBulletMakerTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    MapObject bulletRecord;
};

}  // namespace brennic
