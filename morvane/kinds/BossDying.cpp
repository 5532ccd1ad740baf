
/*
 * Shared dying steps of the bosses: each dying frame calls FlickerAndBurst, then LeaveStageGoal
 * once the boss's timer reaches its dying length.
 */
#include "kinds/BossDying.h"
#include "app/GameState.h"
#include "kinds/Items.h"
#include "objects/Chance.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"

namespace morvane {

void FlickerAndBurst(GameObject& o) {
    if (frameCounter % 3 == 0) {
        o.group = kGroupZone;
        const int dy = RandomBelow(static_cast<uint16_t>(o.height));
        const int dx = RandomBelow(static_cast<uint16_t>(o.width));
        CreateObject(kKindExplosion, static_cast<int16_t>(o.x + dx), static_cast<int16_t>(o.y + dy),
                     1, 1, 0, kGroupEnemy);
    } else {
        o.group = kGroupOverlay;
    }
}

void LeaveStageGoal(GameObject& b, int16_t itemY) {
    CreateObject(kKindItem, 152, itemY, 16, 16, kItemStageGoal);
    b.hp = 0;
    // The sum is cast back to uint8_t, so a total above 255 wraps around.
    score[1] = static_cast<uint8_t>(score[1] + b.score);
}

}  // namespace morvane
