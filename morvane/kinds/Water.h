// The water creatures: the left-hand swooper, the aimed shot several enemies
// fire, the lurker that climbs out of the water onto the bank and back with
// its two invisible sources, its splash drops, and the ledge that gives way.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The water surface of the rooms these kinds and the third boss live in
// (a screen y).
constexpr int kWaterLine = 192;

// The slots (params) of these kinds, which the tests read too.
enum WaterLurkerSlot : int {
    kLurkerState = 0,  // a WaterLurkerState
    kLurkerTimer = 1,
    kLurkerMoveX = 2,
    kLurkerMoveY = 3,
};
enum WaterLurkerState : int {
    kLurkerEmerging = 0,
    kLurkerClimbing = 1,
    kLurkerLeaping = 2,
    kLurkerWalking = 3,
    kLurkerJumpingBack = 4,
};
enum LurkerSpawnerSlot : int { kLurkerSpawnerCycle = 1 };  // 0 to 299
// The ambush waits until touched (kAmbushStarted 1), then counts frames.
enum LurkerAmbushSlot : int { kAmbushStarted = 0, kAmbushTimer = 1 };
enum WaterDropSlot : int { kWaterDropMoveX = 1, kWaterDropMoveY = 2 };
enum CrumblingLedgeSlot : int { kLedgeState = 0, kLedgeSpeed = 1, kLedgeCount = 2 };
enum CrumblingLedgeState : int { kLedgeResting = 0, kLedgeShaking = 1, kLedgeFalling = 2 };

void InitLeftSwooper(GameObject& obj);
void InitAimedShot(GameObject& obj);
void UpdateAimedShot(GameObject& obj);
void InitWaterLurker(GameObject& obj);
void UpdateWaterLurker(GameObject& obj);
void InitLurkerSpawner(GameObject& obj);
void UpdateLurkerSpawner(GameObject& obj);
void InitLurkerAmbush(GameObject& obj);
void UpdateLurkerAmbush(GameObject& obj);
void InitWaterDrop(GameObject& obj);
void UpdateWaterDrop(GameObject& obj);
void InitCrumblingLedge(GameObject& obj);
void UpdateCrumblingLedge(GameObject& obj);

}  // namespace morvane
