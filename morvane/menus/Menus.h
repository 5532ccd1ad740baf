// The menus the menu loop runs between games.
#pragma once

namespace morvane {

// Resets everything for a new game in the first stage.
void ResetForNewGame();
// 0 GAME START, 1 OPTION, anything else quits.
int RunTitleScreen();
// 1 back to the title, 2 open the game pad set-up, anything else quits.
int RunOptionMenu();
void RunPadSetting();

}  // namespace morvane
