/*
 * Loads the player and system sprite sheets into CommonHandles, freeing any handle already held so
 * a reload does not keep two.
 */
#include "engine/Character.h"
#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace oskvald {

void Character::LoadCommonGraphics() {
    if (CommonHandles[kPlayerSheet] != 0) DeleteGraph(CommonHandles[kPlayerSheet]);
    CommonHandles[kPlayerSheet] = LoadGraph("./data/graphics/player.png");
    // LoadGraph returns -1 on failure, and the error is reported in the window title.
    if (CommonHandles[kPlayerSheet] == -1)
        SetWindowText("Error : Character::LoadCommonGraphics() : Player graphic not found");
    if (CommonHandles[kSystemSheet] != 0) DeleteGraph(CommonHandles[kSystemSheet]);
    CommonHandles[kSystemSheet] = LoadGraph("./data/graphics/system.png");
    if (CommonHandles[kSystemSheet] == -1)
        SetWindowText("Error : Character::LoadCommonGraphics() : System graphic not found");
}

}  // namespace oskvald
