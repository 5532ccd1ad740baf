// The player (kind 0): its start, its hit points and the weapons it can hold.
#pragma once

#include <cstdint>

#include "objects/GameObject.h"

namespace morvane {

// The player's slots (params), which the weapons, the pilots and the tests
// read too.
enum PlayerSlot : int {
    kPlayerWalk = 1,          // frames of continuous walking
    kPlayerFall = 2,          // fall speed, 0 to 7
    kPlayerPosture = 3,       // a PlayerPosture
    kPlayerRise = 4,          // rise speed
    kPlayerAirTime = 5,       // frames in the air
    kPlayerAttack = 6,        // attack timer, 0 idle
    kPlayerHurt = kSlotHurt,  // invulnerability counter
    kPlayerWeaponY = 8,       // vertical offset of the weapon's spawn point
    kPlayerSupport = 9,       // platform support and carry
};
enum PlayerPosture : int { kPlayerStanding = 0, kPlayerCrouching = 1, kPlayerInAir = 2 };

// The player's hit points at a new game and after a lost life, and their
// cap; at least 1, so a zero in the settings file cannot kill every life.
int16_t PlayerStartHp();

// A new game and the second round start the player afresh: its kind's
// set-up again, at screen position (16, 128), with the player and the held
// weapon drawing from the current sprite sheet (the handle changes when the
// screen mode is applied).
void ResetPlayer();

// The end of the player's update: decides which axes the view follows,
// keeps the view inside the map and the player's hit box on the screen.
void UpdateScroll(GameObject& player);

void InitPlayer(GameObject& obj);
void UpdatePlayer(GameObject& obj);

}  // namespace morvane
