// A new run of the game inside the same process, as the tests start one.
#pragma once

namespace morvane {

// Frees every object and sets every global of the game back to its value at
// process start: settings, resources, input, the game's counters, the map,
// the view and the spawn list.
void ResetForNewRun();

}  // namespace morvane
