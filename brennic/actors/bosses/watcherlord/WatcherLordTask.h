// The watcher lord: a great eye fixed to the top of the screen that raises
// two gate towers, opens once they stand, and when destroyed closes the
// gates and sinks the towers; the area ends when the towers are down.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;
class GateTowerTask;

// States: 0 waiting for the towers, 1 open and fighting, 2 dying until the
// towers have sunk. Cell x = eye opening (0, 40, 80).
class WatcherLordTask : public Character {
public:
    WatcherLordTask(const MapObject& record, MapData* map);
    ~WatcherLordTask() override;
    WatcherLordTask(const WatcherLordTask&) = delete;
    WatcherLordTask& operator=(const WatcherLordTask&) = delete;

    void Update() override;
    void Draw() override;

    int32_t state = 0;
    int32_t lastLife = 260;
    uint8_t flash = 0;
    std::unique_ptr<GateTowerTask> leftTower;
    std::unique_ptr<GateTowerTask> rightTower;

private:
    double GroundAt(double gx) const;
};

}  // namespace brennic
