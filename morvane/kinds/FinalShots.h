// What the final boss throws: pods that burst into eight-way shots or rain
// shots on the player, seeds of fire that become falling flames (which split
// along the floor) or floor-breaking columns, and the body's sparks.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// What a fire seed (kSeedBecomes) becomes: kKindFallingFlame + the value.
constexpr int32_t kSeedFallingFlame = 0;
constexpr int32_t kSeedFlameColumn = 4;

// The slots (params) of these kinds, which the tests read too. Pods and
// seeds count frames in kShotTimer; a burst pod fires four of the eight
// directions, from kPodBurstSet (0 or 4) on.
enum FinalPodSlot : int { kShotTimer = 1, kPodBurstIndex = 2, kPodBurstSet = 3 };
// A burst shot is made with its direction in slot 0 (0-7: right, down,
// left, up, then the diagonals clockwise from down-right) and keeps it in
// kBurstDirection; its aim steps (AimSlot) fill the slots below.
enum BurstShotSlot : int { kBurstMadeDirection = 0, kBurstDirection = 8 };
enum FireSeedSlot : int { kSeedBecomes = 0 };  // a kSeed value below
// A spark flies out diagonally by (kSparkMoveX, kSparkMoveY), hangs still,
// then aims at the player (AimSlot, over its move).
enum FinalBossSparkSlot : int { kSparkMoveX = 0, kSparkMoveY = 1, kSparkAge = 8 };
enum GroundFlameSlot : int { kGroundFlameSpeed = 1 };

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
