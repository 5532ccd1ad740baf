// The swooper perches until the player or an attack comes near (or it is
// hurt), flies off, comes back from above the middle of the screen and
// hovers about its home x, dodging attacks and firing aimed shots.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The swooper's slots (params), which the left-hand swooper's set-up and the
// tests use too.
enum SwooperSlot : int {
    kSwooperState = 0,   // a SwooperState
    kSwooperThreat = 2,  // 1 while an attack is near
    kSwooperSpeedX = 3,
    kSwooperSpeedY = 4,
    kSwooperScan = 5,
    kSwooperHomeX = 6,
    kSwooperTargetY = 7,
    kSwooperLastCell = 8,
    kSwooperWingCount = 9,  // hovering updates since the last dodge
};
enum SwooperState : int { kSwooperPerched = 0, kSwooperTakingOff = 1, kSwooperHovering = 2 };

void InitSwooper(GameObject& obj);
void UpdateSwooper(GameObject& obj);

}  // namespace morvane
