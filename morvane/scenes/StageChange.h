// The stage change with its fades and the "STAGE n" card: used by the stage
// exits and by the player's restart after a death.
#pragma once

#include <cstdint>

namespace morvane {

constexpr int kStageCardMillis = 2500;
constexpr long long kStageCardPumpMicros = 1000000;

// Discards every object but the player and the held weapon, fades out,
// shows the card, loads `stage` with the view at (scrollX, scrollY), moves
// the player and the held weapon by (dx, dy), starts the area tune, sets the
// timer (6:00 from area 3 on, else 5:00) and fades in. Closing the window
// while the card is up ends the process.
void ChangeStage(uint8_t stage, int16_t newScrollX, int16_t newScrollY, int16_t dx, int16_t dy,
                 int16_t facing, uint8_t shownNumber);

}  // namespace morvane
