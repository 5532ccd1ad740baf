// The game without a window: scripted input, virtual clock, frame captures
// and a log of kit calls (see kit_runner.h for the options).
#include "game/WinMain.h"
#include "kit_runner.h"

int main(int argc, char** argv) {
    KitRunOptions defaults;
    defaults.padLayout = KitPadLayout::StartFirst;
    defaults.padRequired = true;
    return KitRunnerMain(argc, argv, &brennic::WinMain, defaults);
}
