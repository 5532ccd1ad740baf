// The pop-up gunner, which opens to fire a fan of three straight shots and
// reflects the player's attacks while it is shut, and that straight shot;
// the turret, which opens to fire a shot aimed at the player.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitEnemyBullet(GameObject& obj);
void UpdateEnemyBullet(GameObject& obj);
void InitPopUpGunner(GameObject& obj);
void UpdatePopUpGunner(GameObject& obj);
void InitTurret(GameObject& obj);
void UpdateTurret(GameObject& obj);

}  // namespace morvane
