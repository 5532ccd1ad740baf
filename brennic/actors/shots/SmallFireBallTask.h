// A small fireball aimed at a point; burns out into smoke when shot or when
// the boss that fired it is defeated.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record: x, y = start; w, h = aim point; parameter = speed code (tenths of
// a pixel per frame; above 10 pixels the second colour row, 10 less).
// `speedX`, `speedY` = velocity.
class SmallFireBallTask : public Character {
public:
    SmallFireBallTask(const MapObject& record, MapData* map);
    void Update() override;
};

}  // namespace brennic
