// A tower that rises out of the ground beside the watcher lord, carries
// four watcher gates, and sinks back once the lord is destroyed. Its top is
// walkable: it moves one point of the area's ground line with it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"

namespace brennic {

class MapData;
class WatcherGateTask;

// Owned by WatcherLordTask, which updates it; it joins the draw list itself.
// States: 0 rising, 1 open, 2 closing its gates, 3 sinking, 4 done.
class GateTowerTask : public Character {
public:
    static constexpr int kGateCount = 4;

    // Built at (x, 192); groundPoint is 5 (left tower) or 8 (right tower).
    GateTowerTask(MapData* map, int32_t x, uint8_t groundPoint);
    ~GateTowerTask() override;
    GateTowerTask(const GateTowerTask&) = delete;
    GateTowerTask& operator=(const GateTowerTask&) = delete;

    void Update() override;
    void Draw() override;

    uint8_t groundPoint = 5;
    MapObject gateRecords[kGateCount];
    std::unique_ptr<WatcherGateTask> gates[kGateCount];
    int32_t state = 0;

private:
    void MoveGroundPoint(int32_t topY);
};

}  // namespace brennic
