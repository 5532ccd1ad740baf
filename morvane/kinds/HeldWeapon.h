// The weapon of the selected slot, drawn in the player's hand: its picture
// follows the slot, its place follows the player's sprite cell.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitHeldWeapon(GameObject& obj);
void UpdateHeldWeapon(GameObject& obj);

}  // namespace morvane
