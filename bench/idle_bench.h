// Processor use and frame pacing of a game's window program in play.
//
// The game runs in this process exactly as its window program runs it
// (KitWindowMain, SDL's dummy video and audio drivers unless SDL_VIDEODRIVER
// and SDL_AUDIODRIVER say otherwise), from its data folder. A plan of key
// taps and pad button presses, pushed into SDL's queue at given frames,
// brings it into play; then it runs 10 s more and the bench prints the
// process's processor time over that span as a share of one core, and the
// median and 99th percentile of how far the interval between presented
// frames is from 1/60 s. It measures: it exits 0 whatever the figures are,
// and 1 only when the game did not reach play (or ended early).
#pragma once

#include <vector>

#include "kit/Headless.h"

namespace idle_bench {

struct Step {
    long long frame;  // kit frame (ProcessMessage count) at which to act
    enum Kind { KeyDown, KeyUp, PadDown, PadUp } kind;
    int code;  // SDL scancode, or SDL game-controller button
};

struct Plan {
    const char* game;
    std::vector<Step> steps;
    const char* playMarker;  // a call-log text that shows play has begun...
    long long measureFrom;   // ...by this frame, where the measurement starts
    bool pad = false;        // a virtual game pad is plugged in at start
};

// argv[1]: the data folder; optional argv[2]: seconds to measure (10).
// With `--start DATA_FOLDER` it measures the start instead (RunStart).
int Run(int argc, char** argv, int (*gameMain)(), KitRunOptions defaults, const Plan& plan);

// Start to first frame in a window without a graphics card (SDL's X driver
// under an Xvfb of its own) and on SDL's dummy driver, and the peak memory
// of the start; argv[1]: the data folder.
int RunStart(int argc, char** argv, int (*gameMain)(), KitRunOptions defaults, const char* game);

}  // namespace idle_bench
