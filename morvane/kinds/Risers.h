// Risers and flyers: the dasher that rises out of the ground and then
// dashes at the player, with its invisible source; the flyer that bobs
// across the screen, with its source.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too.
enum RisingDasherSlot : int { kDasherTimer = 1, kDasherMoveX = 2, kDasherMoveY = 3 };
enum DasherSpawnerSlot : int { kDasherSpawnerTimer = 1 };  // 0 to 119
enum WaveFlyerSlot : int { kFlyerAge = 1, kFlyerMoveY = 2, kFlyerSpeedX = 3 };
enum FlyerSpawnerSlot : int { kFlyerSpawnerTimer = 1 };

void InitRisingDasher(GameObject& obj);
void UpdateRisingDasher(GameObject& obj);
void InitDasherSpawner(GameObject& obj);
void UpdateDasherSpawner(GameObject& obj);
void InitWaveFlyer(GameObject& obj);
void UpdateWaveFlyer(GameObject& obj);
void InitFlyerSpawner(GameObject& obj);
void UpdateFlyerSpawner(GameObject& obj);

}  // namespace morvane
