// The third elevator shaft and the final boss's arena: the platform rises to
// the boss, then moves as the boss pushes it; after the boss is beaten it
// breaks up and falls away.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `value` = vertical speed (positive moves down), `life` = frames between
// the explosions of the breaking platform (30, shrinking to 2). States: 0
// rising to the boss, 1 the fight. Never hittable; never ends itself.
class Elevator3Task : public Character {
public:
    Elevator3Task(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    uint8_t state = 0;
    uint8_t lightBar = 1;

private:
    void RiseToBoss();
    void FollowPush();
    void BreakUp();
    void MoveFloor();
};

}  // namespace brennic
