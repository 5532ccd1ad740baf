/*
 * Opens the game in a window with the shared defaults, or exits with 1 at once when the data and
 * graphics folders are missing.
 */
#include "RunDefaults.h"
#include "game/GameMain.h"
#include "kit_runner.h"

int main() {
    if (!KitDataFoldersPresent("morvane", {"data", "graphics"})) return 1;
    return KitWindowMain(morvane::GameMain, MorvaneDefaults());
}
