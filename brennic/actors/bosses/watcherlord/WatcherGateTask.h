// A gate that opens in three steps when the view comes near and then lets a
// watcher out every 16 frames. Stands alone in a map or sits in a tower of
// the watcher lord, which drives, draws and closes it.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Record parameter: 720 an invisible gate, open from the start, releasing
// the fast watchers (row 32); above 1000 a gate of cell row 64 releasing
// fast watchers, trigger distance parameter - 1000; otherwise cell row 0,
// plain watchers, trigger distance = parameter. `param` = trigger distance;
// a gate whose `param` is 640 or more never joins a draw list by itself.
class WatcherGateTask : public Character {
public:
    WatcherGateTask(const MapObject& record, MapData* map);
    void Update() override;

    // One step of closing (the tower's sinking): true once fully closed.
    bool CloseStep();

    MapObject watcherRecord;
};

}  // namespace brennic
