// Game counters and state shared by many kinds, and the play clock.
#pragma once

#include <cstdint>

namespace morvane {

// score[1] collects the values of destroyed enemies (0-99), score[0]
// counts its carries; shown together as one six-digit number.
extern uint8_t score[2];
extern int8_t lives;            // extra lives, 0-9
extern uint8_t roundNumber;     // 1, or 2 once the ending has restarted the game
extern int32_t bossPhase;       // progress of the current boss event, 0 for none
extern int8_t bossHp;           // the boss bar, 0 when no boss is shown
extern uint8_t weaponSlots[3];  // weapon kinds, 0 = empty
extern uint8_t selectedSlot;
extern int32_t frameCounter;  // play frames since start; never reset
extern uint8_t timeLeft[2];   // minutes, seconds
extern uint8_t gameOver;

}  // namespace morvane
