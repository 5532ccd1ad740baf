// Enemies that walk or hop along the ground: the walker that turns at
// walls, the endless hopper, the brute that hits points off one at a time,
// and the pacer that stops at walls and ledges.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too.
enum WalkerSlot : int { kWalkerDirection = 0 };  // 1 walks left, -1 right
enum HopperSlot : int { kHopperSpeedY = 1, kHopperFrames = 2 };
// The brute and the pacer stand (state 0) or walk (1); the pacer stands at
// a wall or ledge with its speed saved.
enum BruteSlot : int { kBruteState = 0, kBruteAnim = 1, kBruteSpeed = 2 };
enum PacerSlot : int { kPacerState = 0, kPacerSpeed = 1, kPacerSaved = 2, kPacerTimer = 3 };
enum PacerState : int { kPacerWalking = 0, kPacerStopped = 1 };

void InitWalker(GameObject& obj);
void UpdateWalker(GameObject& obj);
void InitHopper(GameObject& obj);
void UpdateHopper(GameObject& obj);
void InitBrute(GameObject& obj);
void UpdateBrute(GameObject& obj);
void InitPacer(GameObject& obj);
void UpdatePacer(GameObject& obj);

}  // namespace morvane
