/*
 * Resolves one frame's contacts: the player's hit box against enemies, enemy shots, items and
 * zones, and each player attack against the enemies. Damage goes straight into hp, and reactions
 * are left as words in params[kSlotContact]. The group lists hold indices into objectList, so this
 * must run before RemoveDeadObjects compacts that list; otherwise the indices would name other
 * objects.
 */
#include "objects/Collision.h"

#include <initializer_list>

#include "app/GameSettings.h"
#include "app/Resources.h"
#include "kit/DxLib.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"

namespace morvane {

namespace {

// One second at the play loop's 60-frame pace; Draw blinks the player while this count is
// positive.
constexpr int32_t kInvulnerableFrames = 60;

void HurtPlayer(GameObject& player, const GameObject& by) {
    // hp may reach zero or below here, and from then on CollideObjects tests no contacts at all.
    player.hp = static_cast<int16_t>(player.hp - by.power);
    player.params[kSlotHurt] = kInvulnerableFrames;
    PlaySE(soundEffects[kSeDamage]);
}

// An attack striking an enemy; the enemy's contact word decides the outcome.
void Strike(GameObject& attack, GameObject& enemy) {
    const int32_t word = enemy.params[kSlotContact];
    // A non-negative word is an ordinary enemy, and both sides lose hp: an attack with hp 1
    // against an enemy with hp 3 drops to -2, and the enemy loses the attack's power.
    if (word >= 0) {
        PlaySE(soundEffects[kSeHit]);
        attack.hp = static_cast<int16_t>(attack.hp - enemy.hp);
        enemy.hp = static_cast<int16_t>(enemy.hp - attack.power);
    } else if (word == kContactRecord) {
        // The word is replaced by the attack's kind, so whether a later strike takes the damage
        // branch depends on that kind's sign.
        enemy.params[kSlotContact] = attack.kind;
        attack.hp = static_cast<int16_t>(attack.hp - enemy.hp);
    } else if (word == kContactRecordOffset) {
        enemy.params[kSlotContact] = attack.kind;
        enemy.params[kSlotAttackX] = static_cast<int16_t>(enemy.x - attack.x);
        enemy.params[kSlotAttackY] = static_cast<int16_t>(enemy.y - attack.y);
        attack.hp = static_cast<int16_t>(attack.hp - enemy.hp);
    } else if (word == kContactReflect) {
        // Reflection costs the attack twice the enemy's hp and leaves the enemy's hp unchanged.
        attack.hp = static_cast<int16_t>(attack.hp - 2 * enemy.hp);
        PlaySE(soundEffects[kSeReflect]);
    }
}

}  // namespace

int RectOverlap(int16_t ax1, int16_t ay1, int16_t ax2, int16_t ay2, int16_t bx1, int16_t by1,
                int16_t bx2, int16_t by2) {
    return (ax1 < bx2 && ay1 < by2 && ax2 > bx1 && ay2 > by1) ? 1 : 0;
}

int ObjectsOverlap(uint8_t a, uint8_t b) {
    const GameObject& p = *objectList[a];
    const GameObject& q = *objectList[b];
    // A hit box lies at the position plus its offset; the int16_t casts make the sums wrap as
    // positions do.
    const int16_t px = static_cast<int16_t>(p.x + p.hitX), py = static_cast<int16_t>(p.y + p.hitY);
    const int16_t qx = static_cast<int16_t>(q.x + q.hitX), qy = static_cast<int16_t>(q.y + q.hitY);
    return RectOverlap(
        px, py, static_cast<int16_t>(px + p.hitWidth), static_cast<int16_t>(py + p.hitHeight), qx,
        qy, static_cast<int16_t>(qx + q.hitWidth), static_cast<int16_t>(qy + q.hitHeight));
}

void CollideObjects() {
    if (objectCount == 0) return;
    GameObject& player = Player();
    // A downed player also stops attacks, items and zones from being tested.
    if (player.hp <= 0) return;

    // Positions start at 1 because position 0 holds the count; objectList entry 0 is the player.
    for (int j = 1; j <= GroupSize(kGroupEnemy); ++j) {
        const uint8_t e = objectGroups[kGroupEnemy][j];
        // HurtPlayer sets kSlotHurt at once, so at most one enemy hurts the player per frame.
        if (ObjectsOverlap(0, e) && player.params[kSlotHurt] <= 0)
            HurtPlayer(player, *objectList[e]);
    }
    for (int j = 1; j <= GroupSize(kGroupAttack); ++j) {
        const uint8_t a = objectGroups[kGroupAttack][j];
        GameObject& attack = *objectList[a];
        for (int k = 1; k <= GroupSize(kGroupEnemy); ++k) {
            const uint8_t e = objectGroups[kGroupEnemy][k];
            if (!ObjectsOverlap(a, e)) continue;
            Strike(attack, *objectList[e]);
            if (attack.kind > kKindSlash) break;  // only the slash strikes every enemy it overlaps
        }
    }
    for (int j = 1; j <= GroupSize(kGroupEnemyShot); ++j) {
        const uint8_t s = objectGroups[kGroupEnemyShot][j];
        // The same one-hit rule applies here, so only the shot that hurt the player is marked
        // touched; other shots overlapping in that frame are not.
        if (ObjectsOverlap(0, s) && player.params[kSlotHurt] <= 0) {
            HurtPlayer(player, *objectList[s]);
            objectList[s]->params[kSlotContact] = kContactTouched;
        }
    }
    for (int group : {kGroupItem, kGroupZone}) {
        for (int j = 1; j <= GroupSize(group); ++j) {
            const uint8_t m = objectGroups[group][j];
            // Items and zones are marked on every frame they overlap the player, whether or not it
            // is invulnerable.
            if (ObjectsOverlap(0, m)) objectList[m]->params[kSlotContact] = kContactTouched;
        }
    }
}

}  // namespace morvane
