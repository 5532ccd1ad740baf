// The game with a window, pads and sound.
#include "game/WinMain.h"
#include "kit_runner.h"

int main() {
    if (!KitDataFoldersPresent("brennic", {"data"})) return 1;
    KitRunOptions defaults;
    defaults.padLayout = KitPadLayout::StartFirst;
    defaults.padRequired = true;
    return KitWindowMain(&brennic::WinMain, defaults);
}
