// A ball that falls onto the floor and bursts there, fanning six small
// bullets upward (unless told not to split); it can be shot in the air.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

class ExplosiveBallTask : public Character {
public:
    // p 0: splits on the floor (layer 17); any other value: only explodes
    // (layer 11).
    ExplosiveBallTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;

    MapObject burstRecord;  // record of the burst's bullets
    int32_t noSplit = 0;

private:
    double FloorBelow() const;
    void Burst();
};

}  // namespace brennic
