// A static floor segment placed by the map: registers the segment and
// leaves; the segment stays walkable after the task is gone.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Segment from (x, y) to (x + width, y + height). Invisible, never hittable.
class FixedLineTask : public Character {
public:
    FixedLineTask(const MapObject& record, MapData* map);
    void Update() override;

    int32_t line = -1;  // floor-line index, -1 when the table was full
};

}  // namespace brennic
