// A spinning chrome ball that bounces leftward along the ground.
#pragma once

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Position = centre. `param` = x speed, `value` = y speed, `speedX` = angle.
class ChromeRedTask : public Character {
public:
    ChromeRedTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;
};

}  // namespace brennic
