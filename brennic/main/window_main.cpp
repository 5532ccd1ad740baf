// The game with a window, pads and sound.
#include "game/WinMain.h"
#include "kit_runner.h"

int main() {
    KitRunOptions defaults;
    defaults.padLayout = KitPadLayout::StartFirst;
    return KitWindowMain(&brennic::WinMain, defaults);
}
