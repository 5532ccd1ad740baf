// A floor segment that slides diagonally back and forth and carries the
// player standing on it.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// 72 frames up-right, 72 frames down-left, one pixel each way per frame.
// Never hittable. Bound to the area it was built in: it removes itself at
// an area change so it never rewrites a floor line of the next area.
class TestLiftTask : public Character {
public:
    TestLiftTask(const MapObject& record, MapData* map);
    void Update() override;
    // A green line at the segment's map coordinates used as screen ones.
    void Draw() override;

    int32_t line = -1;  // floor-line index, -1 when the table was full
    int32_t area = 0;   // map area number at construction
};

}  // namespace brennic
