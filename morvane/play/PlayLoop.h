// The play loop with pause, the stage timer and game over.
#pragma once

#include <cstdint>

namespace morvane {

// One second of the stage timer; at 0:00 the player's hit points go to 0.
void TickTimer();

// When the frame that began at `frameStart` (microseconds) may end: 1/60 s
// later, kept in double precision so that it stays exact on long uptimes.
double NextFrameDeadline(long long frameStart);

// Draws the play picture (map, objects, HUD) and shows it.
void DrawPlayFrame();

// Runs a game: returns 1 after the game-over screen, 0 when Esc is held or
// the window closes.
int RunPlayLoop();

}  // namespace morvane
