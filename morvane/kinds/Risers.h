// Risers and flyers: the dasher that rises out of the ground and then
// dashes at the player, with its invisible source; the flyer that bobs
// across the screen, with its source.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitRisingDasher(GameObject& obj);
void UpdateRisingDasher(GameObject& obj);
void InitDasherSpawner(GameObject& obj);
void UpdateDasherSpawner(GameObject& obj);
void InitWaveFlyer(GameObject& obj);
void UpdateWaveFlyer(GameObject& obj);
void InitFlyerSpawner(GameObject& obj);
void UpdateFlyerSpawner(GameObject& obj);

}  // namespace morvane
