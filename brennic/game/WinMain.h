// The whole life of the game: start-up, the opening, the title, one stage
// play after another, and shutdown.
#pragma once

namespace brennic {

// Returns -1 when the kit cannot start, else 0. Reads no command line.
int WinMain();

}  // namespace brennic
