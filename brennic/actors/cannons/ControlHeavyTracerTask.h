// The controller of the four heavy tracers: brings them in, and whenever
// all of them stand idle, picks a turn type and a speed, lets each plan its
// next corner, turns them together and sends them off together.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class HeavyTracerTask;
class MapData;

// States: 0 bringing the tracers in, 1 planning, 3 turning, 4 moving and
// waiting for all to be idle, 5 all destroyed, 6 finished. Invisible and
// never hittable.
class ControlHeavyTracerTask : public Character {
public:
    ControlHeavyTracerTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    ~ControlHeavyTracerTask() override;
    ControlHeavyTracerTask(const ControlHeavyTracerTask&) = delete;
    ControlHeavyTracerTask& operator=(const ControlHeavyTracerTask&) = delete;

    void Update() override;

    int32_t AliveCount() const;

    std::unique_ptr<HeavyTracerTask> tracers[4];
    double speed = 2.0;
    int32_t turnFrames = 10;
    uint8_t turnType = 0;
    uint8_t idle = 0;   // tracers idle or dead in the previous frame
    uint8_t alive = 0;  // tracers alive
    uint8_t state = 0;
};

}  // namespace brennic
