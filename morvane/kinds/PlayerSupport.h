// Kinds that complete the player: the weapon drawn in the hand, the death
// fall with the restart or game over, the boxes and the pick-up items.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr int8_t kKindDyingPlayer = 11;
constexpr int8_t kKindWeaponBox = 13;
constexpr int8_t kKindTreasureBox = 14;

// Item codes besides the weapon numbers 1-5 and 7.
constexpr int32_t kItemMoney = 9;
constexpr int32_t kItemRecovery = 10;
constexpr int32_t kItemExtraLife = -1;
constexpr int32_t kItemStageGoal = -2;

// How long the dying player lies before the restart or the game over.
constexpr int kDeathFrames = 180;
// How long an item waits to be taken (the stage goal waits for ever).
constexpr int kItemLifetime = 300;

void InitHeldWeapon(GameObject& obj);
void UpdateHeldWeapon(GameObject& obj);

void InitDyingPlayer(GameObject& obj);
void UpdateDyingPlayer(GameObject& obj);

void InitWeaponBox(GameObject& obj);  // becomes a treasure box (kind 14)
void InitTreasureBox(GameObject& obj);
void UpdateTreasureBox(GameObject& obj);

void InitItem(GameObject& obj);
void UpdateItem(GameObject& obj);

}  // namespace morvane
