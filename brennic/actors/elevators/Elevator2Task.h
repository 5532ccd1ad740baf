// The second elevator shaft: a shutter closes behind the player, the
// platform descends under a cloud while tracers and wall tanks come at it,
// then the heavy tracers fight at the bottom; when they are beaten the
// shutter opens and the area ends.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class CloudTask;
class ControlHeavyTracerTask;
class Elev2ShatterTask;
class MapData;

// States: 0 waiting for the view to reach the shaft and closing the
// shutter, 1 descending, 2 the heavy tracers' fight. Never hittable.
class Elevator2Task : public Character {
public:
    Elevator2Task(const MapObject& record, MapData* map);
    ~Elevator2Task() override;
    Elevator2Task(const Elevator2Task&) = delete;
    Elevator2Task& operator=(const Elevator2Task&) = delete;

    void Update() override;
    void Draw() override;

    uint8_t state = 0;
    int32_t lightCounter = 0;
    int32_t lightRow = 16;
    uint8_t side = 0;
    int32_t drawY = 0;
    std::unique_ptr<Elev2ShatterTask> shutter;
    std::unique_ptr<CloudTask> ownedCloud;
    std::unique_ptr<ControlHeavyTracerTask> controller;

private:
    void CloseIn();
    void Descend();
    void OpenOut();
};

}  // namespace brennic
