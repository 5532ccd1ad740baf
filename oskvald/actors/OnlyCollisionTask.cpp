/*
 * A fixed 54 by 18 box with power 1 in the enemy-shot group, so touching it hurts the player; it
 * never moves or joins a draw list.
 */
#include "actors/OnlyCollisionTask.h"

#include "engine/TypeIds.h"

namespace oskvald {

OnlyCollisionTask::OnlyCollisionTask(double px, double py) : Character(kTypeNone, 0, 0) {
    x = px;
    y = py;
    width = hitWidth = 54;
    height = hitHeight = 18;
    power = 1;
    AppendToGroup(kGroupEnemyShot);
}

}  // namespace oskvald
