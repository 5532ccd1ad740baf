// The game headless: scripted keys, virtual clock, shots and a call log.
#include "game/WinMain.h"
#include "kit_runner.h"

int main(int argc, char** argv) {
    return KitRunnerMain(argc, argv, &oskvald::WinMain, KitRunOptions{});
}
