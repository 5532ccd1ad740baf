// The zone the final boss leaves behind: once it has waited, standing in it
// plays the ending and starts the game again from the first stage in round 2.
#include "kinds/EndingTrigger.h"
#include "app/GameState.h"
#include "kinds/Player.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "scenes/Ending.h"
#include "stage/StageFile.h"

namespace morvane {

void StartSecondRound() {
    roundNumber = 2;
    LoadStage(0);
    bossHp = 0;
    bossPhase = 0;
    timeLeft[0] = 5;
    timeLeft[1] = 0;
    ResetPlayer();
}

void InitEndingTrigger(GameObject& z) { z.group = kGroupZone; }

void UpdateEndingTrigger(GameObject& z) {
    if (z.group == kDeadGroup) return;  // discarded: the ending has already run
    z.MoveWithScroll(0, 0);
    const GameObject& p = Player();
    if (p.params[kPlayerPosture] == kPlayerStanding && z.params[kSlotContact] == kContactTouched &&
        z.params[kEndingTimer] >= kEndingTriggerDelay) {
        RunEnding();  // discards this zone with everything else from index 2
        StartSecondRound();
    }
    z.params[kEndingTimer] += 1;
}

}  // namespace morvane
