// Brennic: START taps on a virtual pad skip the opening and the title's
// fly-in and choose GAME START; the player is in by frame 298.
#include <SDL.h>

#include "game/WinMain.h"
#include "idle_bench.h"

int main(int argc, char** argv) {
    using S = idle_bench::Step;
    const int start = SDL_CONTROLLER_BUTTON_START;
    idle_bench::Plan plan{"brennic",
                          {{5, S::PadDown, start},
                           {7, S::PadUp, start},
                           {10, S::PadDown, start},
                           {12, S::PadUp, start},
                           {15, S::PadDown, start},
                           {17, S::PadUp, start}},
                          "pxtone_Tune_Load ./bgm/stage1.pttune",
                          360,
                          true};
    KitRunOptions defaults;
    defaults.padLayout = KitPadLayout::StartFirst;
    return idle_bench::Run(argc, argv, &brennic::WinMain, defaults, plan);
}
