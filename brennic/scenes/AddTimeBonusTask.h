// A map object that adds its parameter to the area's time bonus once, when
// it comes into view, and is removed at the next removal pass.
#pragma once

#include "engine/Character.h"

namespace brennic {

class AddTimeBonusTask : public Character {
public:
    AddTimeBonusTask(const MapObject& record, MapData* map);
};

}  // namespace brennic
