#include "app/GameSettings.h"
#include "app/GameState.h"
#include "kinds/Player.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"
#include "menus/Menus.h"
#include "objects/Chance.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

namespace morvane {

void ResetForNewGame() {
    for (int i = 2; i < objectCount; ++i) {
        objectList[i]->x = 320;
        objectList[i]->group = kDeadGroup;
    }
    pxtone_Tune_Stop();
    SeedRandom(static_cast<uint32_t>(GetNowCount()));
    gameOver = 0;
    scrollLock = 0;
    // The round decides whether the stage's last spawn entry is read, so it
    // is back at 1 before the first stage loads.
    roundNumber = 1;
    LoadStage(0);
    // A start weapon that no slot can hold falls back to the first weapon.
    weaponSlots[0] = IsWeaponNumber(GameSettings.startWeapon) ? GameSettings.startWeapon : 1;
    weaponSlots[1] = weaponSlots[2] = 0;
    selectedSlot = 0;
    lives = 2;
    bossHp = 0;
    bossPhase = 0;
    score[0] = score[1] = 0;
    timeLeft[0] = 5;
    timeLeft[1] = 0;
    ResetPlayer();
}

}  // namespace morvane
