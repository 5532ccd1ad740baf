// Sends nautiluses in from the left or right edge of the view at random
// heights away from the player's, until the camera passes its end.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record parameter = the camera x at which it stops.
class NautilusMakerTask : public Character {
public:
    NautilusMakerTask(const MapObject& record, MapData* map);
    void Update() override;

    MapObject nautilusRecord;
};

}  // namespace brennic
