// The wreck of the giant boar as a backdrop; while it stands and no boss is
// beaten it pulls the camera's follow height up to 100.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

class BrokenScrofaTask : public Character {
public:
    // From a map record: the wreck cell is cut at the record's size.
    BrokenScrofaTask(const MapObject& record, MapData* map);
    // At run time: the wreck cell at the boar's size, 380 x 168.
    BrokenScrofaTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

private:
    void Init(MapData* map);
};

}  // namespace brennic
