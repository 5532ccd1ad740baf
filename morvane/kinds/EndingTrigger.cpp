// The zone the final boss leaves behind: once it has waited, standing in it
// plays the ending and starts the game again from the first stage in round 2.
#include "kinds/EndingTrigger.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "play/Collision.h"
#include "scenes/Ending.h"

namespace morvane {
namespace {

enum { kTimer = 1, kContact = 9 };
constexpr int kPlayerAirborne = 3;  // the player's params[3]: 0 while on the ground

}  // namespace

void InitEndingTrigger(GameObject& z) { z.group = kGroupZone; }

void UpdateEndingTrigger(GameObject& z) {
    if (z.group == kDeadGroup) return;  // discarded: the ending has already run
    z.MoveWithScroll(0, 0);
    const GameObject& p = Player();
    if (p.params[kPlayerAirborne] == 0 && z.params[kContact] == kContactTouched &&
        z.params[kTimer] >= kEndingTriggerDelay) {
        RunEnding();  // discards this zone with everything else from index 2
        StartSecondRound();
    }
    z.params[kTimer] += 1;
}

}  // namespace morvane
