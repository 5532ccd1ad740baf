// A wall screen in the WatcherLord's hall: shows a bar display, a second
// display or a watching eye, switching between them with a static cell, and
// breaks, one screen after another, once the boss's tower has come up and
// sunk again. Never hittable.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `mode`: 1 bar display, 2 second display, 3 eye; 5, 6, 7 switching over to
// 2, 1, 3. `life` counts the switch-over frames. `speedX`, `speedY` = eye
// position, `value` = eye angle.
class MonitorTask : public Character {
public:
    MonitorTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    // Whether the screen has broken (its turn in the break-up has passed).
    bool Broken() const { return countdown < breakStage; }

    int32_t level = 0;
    int32_t mode = 1;
    uint8_t countdown = 1;
    int8_t bars[3] = {0, 0, 0};
    double eyeRadius = 0.0;
    uint8_t breakStage = 0;

private:
    void ResetBars();
    void BarDisplay();
    void SecondDisplay();
    void Eye();
    void Break();
};

}  // namespace brennic
