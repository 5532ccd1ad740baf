// The first elevator shaft: the platform rises with soldiers leaping up from
// below and beamers drifting in from above; at the top the boss tune starts,
// the view scrolls to the top and the boss is made.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `cellY` is the indicator row (24 to 42 while rising, 48 once the boss is
// made). Never hittable; never ends itself (the boss ends the stage).
class ElevatorTask : public Character {
public:
    ElevatorTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    int32_t platformY = 0;
    uint8_t bossTune = 0;  // the boss tune has been started
    MapObject soldierRecord;
    MapObject beamer;
    MapObject bossRecord;

private:
    void Rise();
    void AtTop();
};

}  // namespace brennic
