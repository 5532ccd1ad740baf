// Pick-ups: weapons for the slots, money, recovery, an extra life and the
// stage goal. They fall to the ground and wait to be touched.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// Item codes besides the weapon numbers 1-5 and 7.
constexpr int32_t kItemMoney = 9;
constexpr int32_t kItemRecovery = 10;
constexpr int32_t kItemExtraLife = -1;
constexpr int32_t kItemStageGoal = -2;

// An item's slots (params), which the tests read too.
enum ItemSlot : int {
    kItemCode = 0,        // a weapon number or one of the codes above
    kItemAge = 2,         // frames since it was made
    kItemFallSpeed = 3,   // twice its fall speed
    kItemWeapon = 4,      // the weapon it gives when touched, 0 for none
    kItemWeaponSlot = 5,  // the weapon slot a weapon went to
};

// How long an item waits to be taken (the stage goal waits for ever).
constexpr int kItemLifetime = 300;

void InitItem(GameObject& obj);
void UpdateItem(GameObject& obj);

}  // namespace morvane
