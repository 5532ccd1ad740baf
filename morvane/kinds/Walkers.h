// Enemies that walk or hop along the ground: the walker that turns at
// walls, the endless hopper, the brute that hits points off one at a time,
// and the pacer that stops at walls and ledges.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitWalker(GameObject& obj);
void UpdateWalker(GameObject& obj);
void InitHopper(GameObject& obj);
void UpdateHopper(GameObject& obj);
void InitBrute(GameObject& obj);
void UpdateBrute(GameObject& obj);
void InitPacer(GameObject& obj);
void UpdatePacer(GameObject& obj);

}  // namespace morvane
