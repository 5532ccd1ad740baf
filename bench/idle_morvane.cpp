// Morvane: Z on the title chooses GAME START; play spawns its first objects
// after the fade.
#include <SDL.h>

#include "RunDefaults.h"
#include "game/GameMain.h"
#include "idle_bench.h"

int main(int argc, char** argv) {
    using S = idle_bench::Step;
    idle_bench::Plan plan{"morvane",
                          {{5, S::KeyDown, SDL_SCANCODE_Z}, {6, S::KeyUp, SDL_SCANCODE_Z}},
                          " Spawn ",
                          200};
    return idle_bench::Run(argc, argv, morvane::GameMain, MorvaneDefaults(), plan);
}
