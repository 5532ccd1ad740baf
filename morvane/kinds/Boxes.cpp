// Boxes that a player attack breaks open: the weapon box offers a weapon
// the player does not hold yet, the treasure box a weapon, recovery or an
// extra life.
#include "kinds/Boxes.h"
#include "app/GameState.h"
#include "kinds/Items.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"

namespace morvane {
namespace {

bool InAnySlot(int weapon) {
    for (uint8_t s : weaponSlots) {
        if (s == weapon) return true;
    }
    return false;
}

}  // namespace

void InitWeaponBox(GameObject& b) {
    b.group = kGroupItem;
    b.cellX = 288;
    b.cellY = 64;
    // Weapon 6 is only a burst of the fire bottle, so 0 stands for 7. Three
    // slots cannot hold all six weapons, so the draw always ends.
    int weapon;
    do {
        weapon = RandomBelow(6);
        if (weapon == 0) weapon = 7;
    } while (InAnySlot(weapon));
    b.params[kBoxContent] = weapon;
    b.kind = kKindTreasureBox;  // opens like a treasure box from now on
}

void InitTreasureBox(GameObject& b) {
    b.group = kGroupItem;
    b.cellX = 304;
    b.cellY = 64;
    int content = RandomBelow(10) + 1;
    if (content == 6 || content == 9) content = kItemRecovery;
    if (content == 8) content = kItemExtraLife;
    b.params[kBoxContent] = content;
}

void UpdateTreasureBox(GameObject& b) {
    b.MoveWithScroll(0, 0);
    // Every attack touching the box in this frame releases one item.
    for (int i = 1; i < objectCount; ++i) {
        GameObject& a = *objectList[i];
        if (a.group != kGroupAttack) continue;
        if (!RectOverlap(a.x, a.y, static_cast<int16_t>(a.x + a.width),
                         static_cast<int16_t>(a.y + a.height), b.x, b.y,
                         static_cast<int16_t>(b.x + b.width),
                         static_cast<int16_t>(b.y + b.height))) {
            continue;
        }
        CreateObject(kKindItem, b.x, b.y, 16, 16, b.params[kBoxContent]);
        a.hp = static_cast<int16_t>(a.hp - 1);
        b.hp = 0;
    }
}

}  // namespace morvane
