// What the final boss throws: pods that burst into eight-way shots or rain
// shots on the player, seeds of fire that become falling flames (which split
// along the floor) or floor-breaking columns, and the body's sparks.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// What a FireSeed (params[0]) becomes: kind 106 + the value.
constexpr int32_t kSeedFallingFlame = 0;
constexpr int32_t kSeedFlameColumn = 4;

void InitBurstShot(GameObject& obj);
void UpdateBurstShot(GameObject& obj);
void InitBurstPod(GameObject& obj);
void UpdateBurstPod(GameObject& obj);
void InitRainShot(GameObject& obj);
void UpdateRainShot(GameObject& obj);
void InitRainPod(GameObject& obj);
void UpdateRainPod(GameObject& obj);
void InitFireSeed(GameObject& obj);
void UpdateFireSeed(GameObject& obj);
void InitFallingFlame(GameObject& obj);
void UpdateFallingFlame(GameObject& obj);
void InitGroundFlame(GameObject& obj);
void UpdateGroundFlame(GameObject& obj);
void InitFlameColumn(GameObject& obj);
void UpdateFlameColumn(GameObject& obj);
void InitFinalBossSpark(GameObject& obj);
void UpdateFinalBossSpark(GameObject& obj);

}  // namespace morvane
