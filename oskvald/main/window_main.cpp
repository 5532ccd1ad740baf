// The game in a window.
#include "game/WinMain.h"
#include "kit_runner.h"

int main() {
    if (!KitDataFoldersPresent("oskvald", {"data"})) return 1;
    return KitWindowMain(&oskvald::WinMain, KitRunOptions{});
}
