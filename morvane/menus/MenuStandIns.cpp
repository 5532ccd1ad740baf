// Stand-ins until the option menu and the game pad set-up are built.
#include "kit/DxLib.h"
#include "menus/Menus.h"

namespace morvane {

// Back to the title at once.
int RunOptionMenu() { return 1; }
void RunPadSetting() {}

}  // namespace morvane
