// The tunes: area tunes, the two boss tunes and the ending tune.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

enum Tune : uint8_t {
    kTuneArea = 0,  // the tune of the current stage's area
    kTuneBoss = 1,
    kTuneBoss2 = 2,
    kTuneEnding = 3,  // plays once
};

// The file PlayMusic loads for `which` (any value other than 1-3 means the
// area tune, "sounds\stageN.ptcop" for the current stage's area N).
std::string TunePath(uint8_t which);

// Stops and releases the current tune, then, with MUSIC on, loads and starts
// the chosen one (looped, except the ending tune).
void PlayMusic(uint8_t which);

}  // namespace morvane
