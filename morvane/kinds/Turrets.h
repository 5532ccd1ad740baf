// The pop-up gunner, which opens to fire a fan of three straight shots and
// reflects the player's attacks while it is shut, and that straight shot;
// the turret, which opens to fire a shot aimed at the player.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too. A shot's
// power and speed are given at its creation.
enum EnemyBulletSlot : int { kBulletPower = 1, kBulletSpeedX = 2, kBulletSpeedY = 3 };
enum GunnerSlot : int { kGunnerState = 0, kGunnerTimer = 1, kGunnerShotSpeedX = 2 };
enum GunnerState : int { kGunnerClosed = 0, kGunnerMoving = 1, kGunnerOpen = 2 };
enum TurretSlot : int { kTurretTimer = 1 };  // 0 to 119

void InitEnemyBullet(GameObject& obj);
void UpdateEnemyBullet(GameObject& obj);
void InitPopUpGunner(GameObject& obj);
void UpdatePopUpGunner(GameObject& obj);
void InitTurret(GameObject& obj);
void UpdateTurret(GameObject& obj);

}  // namespace morvane
