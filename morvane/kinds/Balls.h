// The ball that bounces through the map off solid tiles, and its invisible
// source, which sends one in from the right edge every second until the
// player nears the end of the map.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The ball's slots (params), which the tests read too.
enum BouncingBallSlot : int { kBallMoveX = 1, kBallMoveY = 2, kBallTimer = 3 };

void InitBouncingBall(GameObject& obj);
void UpdateBouncingBall(GameObject& obj);
void InitBallSpawner(GameObject& obj);
void UpdateBallSpawner(GameObject& obj);

}  // namespace morvane
