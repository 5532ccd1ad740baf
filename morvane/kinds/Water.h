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
