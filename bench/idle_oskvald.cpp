// Oskvald: a SPACE tap on the title starts the game after its fade.
#include <SDL.h>

#include "game/WinMain.h"
#include "idle_bench.h"

int main(int argc, char** argv) {
    using S = idle_bench::Step;
    idle_bench::Plan plan{
        "oskvald",
        {{40, S::KeyDown, SDL_SCANCODE_SPACE}, {41, S::KeyUp, SDL_SCANCODE_SPACE}},
        "pxtone_Tune_Load ./bgm/stage1.pttune",
        200};
    return idle_bench::Run(argc, argv, &oskvald::WinMain, KitRunOptions{}, plan);
}
