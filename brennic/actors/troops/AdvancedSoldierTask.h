// A hidden runner that appears behind the view, runs along the ground,
// turns at ledges, jumps once when badly hurt, and is worth 300 points.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

class AdvancedSoldierTask : public Character {
public:
    // States: 0 hidden, 1 running, 2 jumping, 5 dying.
    AdvancedSoldierTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    int8_t state = 0;
    uint8_t jumped = 0;
    uint8_t flash = 0;
    int32_t lastLife = 0;

private:
    void Run();
    void Jump();
    double GroundAt(double gx) const;
};

}  // namespace brennic
