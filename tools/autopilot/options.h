// The autopilot's switches for working on a later part of the game, read
// once from the environment (a recording uses none of them):
// AUTOPILOT_DEBUG=1 prints each try, what hit and the state every 300
// frames; AUTOPILOT_SHOTS=DIR keeps a frame every second; AUTOPILOT_STAGE=N
// starts at stage N; AUTOPILOT_PREFIX=SCRIPT:FRAME replays an earlier
// script up to FRAME first.
#pragma once

#include <cstdlib>
#include <string>

namespace brennic_autopilot {

struct Options {
    bool debug = false;
    std::string shots;   // empty: none
    int stage = -1;      // -1: the game's own start
    std::string prefix;  // SCRIPT:FRAME, empty: none
};

inline Options ReadOptions() {
    Options o;
    o.debug = std::getenv("AUTOPILOT_DEBUG") != nullptr;
    if (const char* shots = std::getenv("AUTOPILOT_SHOTS")) o.shots = shots;
    if (const char* stage = std::getenv("AUTOPILOT_STAGE")) o.stage = std::atoi(stage);
    if (const char* prefix = std::getenv("AUTOPILOT_PREFIX")) o.prefix = prefix;
    return o;
}

}  // namespace brennic_autopilot
