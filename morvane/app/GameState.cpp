#include "app/GameState.h"

namespace morvane {

uint8_t score[2] = {0, 0};
int8_t lives = 2;
// 1 from the start, so that the stage loaded behind the first title is read
// as in round 1.
uint8_t roundNumber = 1;
int32_t bossPhase = 0;
int8_t bossHp = 0;
uint8_t weaponSlots[3] = {0, 0, 0};
uint8_t selectedSlot = 0;
int32_t frameCounter = 0;
uint8_t timeLeft[2] = {5, 0};
uint8_t gameOver = 0;

}  // namespace morvane
