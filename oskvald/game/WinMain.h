// The program: start-up, the title loop, the play loop and the exit.
#pragma once

#include "engine/MapData.h"

namespace oskvald {

int WinMain();

// The steps of the loops, also driven one by one by the tests.
// Start-up after the screen mode is chosen; false when the kit fails.
bool StartUp();
// New game: empties the map and the task table, reads the first area and
// builds the player and the fade-in.
void BeginNewGame(MapData& map);
// One play frame up to the drawing (input, restart, area change, removal,
// hits, spawning, updates, pause toggle).
void UpdatePlayFrame(MapData& map);
// The same after the keys are read: restart, area change, draw lists,
// removal, hits, spawning, updates and the pause toggle.
void StepPlay(MapData& map);
// Clears, draws the lists and "PAUSE", and presents.
void DrawPlayFrame();
void Present();
// Busy-waits for the frame time.
void WaitFrame();
void EndPlay(MapData& map);
void ShutDown();

}  // namespace oskvald
