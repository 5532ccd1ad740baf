// Pick-ups: weapons for the slots, money, recovery, an extra life and the
// stage goal. They fall to the ground and wait to be touched.
#include "kinds/Items.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/Player.h"
#include "kit/pxtone.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

constexpr int kMaxFallSpeed = 12;
constexpr int kMaxLives = 9;

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Plays the pick-up sound and removes the item; every taken item goes through here except a weapon
// that lands in a slot already holding it or an empty one.
void Take(GameObject& item, int sound) {
    PlaySE(soundEffects[sound]);
    item.group = kDeadGroup;
}

// The first slot that is empty or holds this weapon takes it (a sound only
// for a new weapon); with every slot full of others it replaces the
// selected slot's weapon.
void TakeWeapon(GameObject& item, int weapon) {
    // The loop counter lives in the item's own slot, so after a take kItemWeaponSlot still names
    // the slot it went to (0-2). A weapon already held is written back over itself in silence;
    // only an empty slot plays the sound.
    for (item.params[kItemWeaponSlot] = 0; item.params[kItemWeaponSlot] < 3;
         ++item.params[kItemWeaponSlot]) {
        uint8_t& slot = weaponSlots[item.params[kItemWeaponSlot]];
        if (slot == 0 || slot == weapon) {
            if (slot == 0) PlaySE(soundEffects[kSeWeapon]);
            slot = static_cast<uint8_t>(weapon);
            item.group = kDeadGroup;
            return;
        }
    }
    // Reached only when all three slots hold other weapons: the selected one is overwritten and
    // the sound always plays.
    weaponSlots[selectedSlot] = static_cast<uint8_t>(weapon);
    Take(item, kSeWeapon);
}

void Fall(GameObject& item) {
    // The stored speed is halved with integer division, so the fall goes 0, 0, 1, 1, 2 pixels a
    // frame, up to 6 at kMaxFallSpeed.
    item.MoveWithScroll(0, I16(item.params[kItemFallSpeed] / 2));
    const int bottom = item.y + item.height;
    // A negative result for the bottom edge, inset 3 pixels from each side, stops the fall and
    // resets the speed to 0; otherwise the speed grows by one a frame.
    if (HitMapSegment(I16(item.x + 3), I16(bottom), I16(item.x + item.width - 3), I16(bottom), 2) <
        0) {
        item.params[kItemFallSpeed] = 0;
    } else if (item.params[kItemFallSpeed] < kMaxFallSpeed) {
        item.params[kItemFallSpeed] += 1;
    }
}

}  // namespace

void InitItem(GameObject& item) {
    item.group = kGroupItem;
    item.cellY = 48;
    // A code of 0 is rolled below 80; most rolls name no item and die in the default case of
    // UpdateItem. A roll of 0 matches any empty weapon slot in the loop below and so becomes
    // money.
    if (item.params[kItemCode] == 0) item.params[kItemCode] = RandomBelow(80);
    // The stage goal stops the music as soon as it is made.
    if (item.params[kItemCode] == kItemStageGoal) pxtone_Tune_Stop();
    // A weapon already held comes as money instead.
    for (uint8_t s : weaponSlots) {
        if (item.params[kItemCode] == s) {
            item.params[kItemCode] = kItemMoney;
            break;
        }
    }
}

void UpdateItem(GameObject& item) {
    Fall(item);
    const bool touched = item.params[kSlotContact] == kContactTouched;
    const int code = item.params[kItemCode];
    GameObject& player = Player();
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
            // Weapon codes pick their picture by number: code 3 gives 144 + 48 = 192.
            item.cellX = I16(144 + 16 * code);
            // The weapon is only recorded here; it is handed over after the switch, once touched.
            item.params[kItemWeapon] = code;
            break;
        case kItemMoney:
            item.cellX = 128;
            item.cellY = 336;
            if (touched) {
                // The addition is cut to uint8_t, so it wraps past 255.
                score[1] = static_cast<uint8_t>(score[1] + 5);
                Take(item, kSeMoney);
            }
            break;
        case kItemRecovery:
            item.cellX = 272;
            if (touched) {
                // Difficulty 0 restores 8, any other 4, never past the starting hp.
                const int gain = GameSettings.difficulty == 0 ? 8 : 4;
                int hp = player.hp + gain;
                if (hp > PlayerStartHp()) hp = PlayerStartHp();
                player.hp = I16(hp);
                Take(item, kSeRecovery);
            }
            break;
        case kItemExtraLife:
            item.cellX = 240;
            if (touched) {
                if (lives < kMaxLives) lives = static_cast<int8_t>(lives + 1);
                Take(item, kSe1up);
            }
            break;
        case kItemStageGoal:
            item.cellX = I16(frameCounter % 2 == 0 ? 288 : 304);
            if (touched) {
                player.hp = PlayerStartHp();
                Take(item, kSeRecovery);
                // Touching the goal refills hp and creates the stage exit, sized 320 by 240.
                CreateObject(kKindStageExit, 0, 0, 320, 240);
            }
            break;
        default:
            item.group = kDeadGroup;  // a roll that names no item
            break;
    }
    if (touched && item.params[kItemWeapon] > 0) TakeWeapon(item, item.params[kItemWeapon]);
    item.params[kItemAge] += 1;
    // The age grows for every kind, but only the stage goal outlives kItemLifetime.
    if (item.params[kItemAge] >= kItemLifetime && code != kItemStageGoal) item.group = kDeadGroup;
}

}  // namespace morvane
