// The player's attacks: slash, knife, axe, boomerang, fire bottle with its
// bursts, and the bouncer. Each is created at the weapon point in front of
// the player; "thrown right" means it was created right of the player's
// middle.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of the attacks, which the tests read too.
enum SlashSlot : int {
    kSlashOffsetY = 1,
    kSlashInset = 3
};  // below the player's top; in from its side
enum KnifeSlot : int { kKnifeSpeed = 0 };
enum AxeSlot : int { kAxePhase = 1, kAxeSpeedX = 2, kAxeRise = 3 };  // phase 0 to 15
enum BoomerangSlot : int {
    kBoomerangPhase = 1,  // 0 to 15
    kBoomerangSpinStep = 2,
    kBoomerangSpeed = 4,
    kBoomerangSlowing = 5,  // taken off the speed every fourth phase
};
enum FireBottleSlot : int { kBottleAge = 1, kBottleSpeedX = 2, kBottleSpeedY = 3 };
enum FireBurstSlot : int { kFireBurstAge = 0, kFireBurstSpeedX = 1 };
enum BouncerSlot : int {
    kBouncerAge = 1,
    kBouncerSpeedX = 2,
    kBouncerFrame = 3,  // 0 to 3
    kBouncerSpeedY = 4,
    kBouncerWalls = 5,  // walls met; it breaks on the fourth
};

void InitSlash(GameObject& obj);
void UpdateSlash(GameObject& obj);
void InitKnife(GameObject& obj);
void UpdateKnife(GameObject& obj);
void InitAxe(GameObject& obj);
void UpdateAxe(GameObject& obj);
void InitBoomerang(GameObject& obj);
void UpdateBoomerang(GameObject& obj);
void InitFireBottle(GameObject& obj);
void UpdateFireBottle(GameObject& obj);
void InitFireBurst(GameObject& obj);
void UpdateFireBurst(GameObject& obj);
void InitBouncer(GameObject& obj);
void UpdateBouncer(GameObject& obj);

}  // namespace morvane
