// Boxes that a player attack breaks open: the weapon box offers a weapon
// the player does not hold yet, the treasure box a weapon, recovery or an
// extra life.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// A box's slot (params), which the tests read too: the item code it leaves.
enum BoxSlot : int { kBoxContent = 1 };

void InitWeaponBox(GameObject& obj);  // becomes a treasure box (kind 14)
void InitTreasureBox(GameObject& obj);
void UpdateTreasureBox(GameObject& obj);

}  // namespace morvane
