// A door (record width 48) that opens as the view nears and releases one
// soldier maker, or a gate (width 64) that opens, lets out eight nautiluses
// and closes again. Drawn, never hittable.
#pragma once

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `param` = trigger distance; `value` = how many it has released.
class SoldierDoorTask : public Character {
public:
    SoldierDoorTask(const MapObject& record, MapData* map);
    void Update() override;

private:
    void UpdateDoor();
    void UpdateGate();
    bool GateOpen() const { return cellX == 128 && cellY == 48; }
};

}  // namespace brennic
