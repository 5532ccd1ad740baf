// The life of the process: start-up, the menu loop and shutdown.
#pragma once

#include <cstdint>

namespace morvane {

extern int32_t menuChoice;

// Runs the whole game and ends the process with exit code 0.
int GameMain();

}  // namespace morvane
