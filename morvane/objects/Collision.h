// Contacts between the player, the player's attacks and the other groups,
// and the overlap tests.
#pragma once

#include <cstdint>

namespace morvane {

// Contact words (params[kSlotContact]) an enemy can hold to react to attacks.
constexpr int32_t kContactRecord = -1;        // record the attack's kind, take no damage
constexpr int32_t kContactRecordOffset = -2;  // also where the attack came from
constexpr int32_t kContactReflect = -3;       // reflect the attack
// Written into groups 3, 4 and 9 when the player touches them.
constexpr int32_t kContactTouched = -1;

// One frame's contacts (does nothing while the player's hp is 0 or less).
void CollideObjects();
// 1 when the hit boxes of objectList entries a and b overlap.
int ObjectsOverlap(uint8_t a, uint8_t b);
// 1 when the rectangles overlap by at least one pixel (sharing an edge is
// not enough).
int RectOverlap(int16_t ax1, int16_t ay1, int16_t ax2, int16_t ay2, int16_t bx1, int16_t by1,
                int16_t bx2, int16_t by2);

}  // namespace morvane
