// The player's attacks: slash, knife, axe, boomerang, fire bottle with its
// bursts, and the bouncer. Each is created at the weapon point in front of
// the player; "thrown right" means it was created right of the player's
// middle.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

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
