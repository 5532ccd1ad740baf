// Input polling and the play loop with pause, the stage timer and game over.
#pragma once

#include <cstdint>

namespace morvane {

// Direction bits of the input word (the kit's pad layout).
constexpr uint32_t kInputDown = 0x1;
constexpr uint32_t kInputLeft = 0x2;
constexpr uint32_t kInputRight = 0x4;
constexpr uint32_t kInputUp = 0x8;

extern uint32_t inputState;
extern uint32_t previousInput;
extern int32_t frameCounter;  // play frames since start; never reset
extern uint8_t timeLeft[2];   // minutes, seconds
extern uint8_t gameOver;

// Pad 1 ORed with the keyboard (arrows; Z, X, A, S, Space for ATTACK,
// JUMP, WEAPON L, WEAPON R, PAUSE).
void ReadInput();
// Bits of `mask` set now and not in the poll before.
inline bool NewlyPressed(uint32_t mask) {
    return (inputState & mask) != 0 && (previousInput & mask) == 0;
}

// One second of the stage timer; at 0:00 the player's hit points go to 0.
void TickTimer();

// When the frame that began at `frameStart` (microseconds) may end: 1/60 s
// later, kept in double precision so that it stays exact on long uptimes.
double NextFrameDeadline(long long frameStart);

// Runs a game: returns 1 after the game-over screen, 0 when Esc is held or
// the window closes.
int RunPlayLoop();

}  // namespace morvane
