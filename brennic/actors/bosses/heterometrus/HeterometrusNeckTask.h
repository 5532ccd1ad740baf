// One link of the scorpion boss's neck. The body holds the first link; each
// link builds and owns the next, four in all. The chain is posed every
// frame from the body's base point and yields the neck tip.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"

namespace brennic {

class MapData;

class HeterometrusNeckTask : public Character {
public:
    HeterometrusNeckTask(MapData* map, double x, double y, int8_t index);
    ~HeterometrusNeckTask() override;
    HeterometrusNeckTask(const HeterometrusNeckTask&) = delete;
    HeterometrusNeckTask& operator=(const HeterometrusNeckTask&) = delete;

    // Places this link and the rest from the base (bx, by); link i turns by
    // baseAngle + i x stepAngle (radians) and stands linkLength from its
    // base. The last link's position goes to tip[0], tip[1].
    void Pose(double* tip, double bx, double by, double baseAngle, double stepAngle,
              double linkLength);
    // Builds the next link when it is missing, then updates it.
    void Update() override;
    // The links from the tip back to this one, so the first is on top.
    void Draw() override;

    int8_t index = 0;
    double linkAngle = 0.0;
    std::unique_ptr<HeterometrusNeckTask> next;
};

}  // namespace brennic
