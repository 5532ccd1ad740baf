// Stand-ins until the title screen, the option menu and the game pad set-up
// are built: the title only prepares a new game and starts it at once.
#include "kit/DxLib.h"
#include "menus/Menus.h"

namespace morvane {

// Prepares a new game and starts it unless Esc is held or the window closed.
int RunTitleScreen() {
    ResetForNewGame();
    return ProcessMessage() - CheckHitKey(KIT_KEY_ESCAPE);
}

// Never reached while the title stand-in only starts games.
int RunOptionMenu() { return 1; }
void RunPadSetting() {}

}  // namespace morvane
