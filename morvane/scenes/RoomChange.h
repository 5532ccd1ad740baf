// The room change of the doors: the old screen slides out while the next
// stage file's screen slides in.
#pragma once

#include <cstdint>

namespace morvane {

constexpr int kRoomSlideSteps = 30;

// Direction 0: the new room comes in from the left; 1 from the right;
// 2 from below; 3 from above. Discards every object but the player and the
// held weapon, loads `stage` with the view at (newScrollX, newScrollY) and
// slides the player by (dx, dy) over the slide.
void ChangeRoom(uint8_t stage, uint8_t direction, int16_t newScrollX, int16_t newScrollY,
                int16_t dx, int16_t dy);

// steps + 1 frames: in frame i the old picture is at i/steps of (slideX,
// slideY), the new one a whole screen behind it; the player and the held
// weapon move by (dx, dy) / steps each frame (each step truncated).
void DrawRoomTransition(int oldScreen, int newScreen, int16_t slideX, int16_t slideY, int16_t dx,
                        int16_t dy, uint8_t steps);

}  // namespace morvane
