/*
 * Runs the game through the kit's command-line runner, passing argc and argv and the shared
 * defaults, and returns its exit code.
 */
#include "RunDefaults.h"
#include "game/GameMain.h"
#include "kit_runner.h"

int main(int argc, char** argv) {
    return KitRunnerMain(argc, argv, morvane::GameMain, MorvaneDefaults());
}
