// The water creatures and the third boss, a water monster under the line
// y 192; the risers, turrets and flyers, and the fourth boss, a phantom that
// fades in at random places, with its orbs, shots and bouncing flames.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr int8_t kKindLeftSwooper = 64;  // becomes a swooper whose home is on the left
constexpr int8_t kKindWaterLurker = 66;
constexpr int8_t kKindLurkerSpawner = 67;
constexpr int8_t kKindWaterDrop = 68;
constexpr int8_t kKindCrumblingLedge = 69;
constexpr int8_t kKindLurkerAmbush = 70;
constexpr int8_t kKindBoss3 = 71;
constexpr int8_t kKindBoss3Spit = 72;
constexpr int8_t kKindBoss3Bubble = 73;
constexpr int8_t kKindRisingDasher = 74;
constexpr int8_t kKindDasherSpawner = 75;
constexpr int8_t kKindTurret = 76;
constexpr int8_t kKindWaveFlyer = 77;
constexpr int8_t kKindFlyerSpawner = 78;
constexpr int8_t kKindBoss4 = 79;
constexpr int8_t kKindBoss4Orb = 80;
constexpr int8_t kKindBoss4Fireball = 81;
constexpr int8_t kKindBoss4Homer = 82;
constexpr int8_t kKindBoss4Flame = 83;

constexpr const char* kBoss3Picture = "graphics\\boss3.png";
constexpr const char* kBoss4Picture = "graphics\\boss4.png";

// The water surface of the rooms these kinds live in (a screen y).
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

void InitBoss3(GameObject& obj);
void UpdateBoss3(GameObject& obj);
void InitBoss3Spit(GameObject& obj);
void UpdateBoss3Spit(GameObject& obj);
void InitBoss3Bubble(GameObject& obj);
void UpdateBoss3Bubble(GameObject& obj);

void InitRisingDasher(GameObject& obj);
void UpdateRisingDasher(GameObject& obj);
void InitDasherSpawner(GameObject& obj);
void UpdateDasherSpawner(GameObject& obj);
void InitTurret(GameObject& obj);
void UpdateTurret(GameObject& obj);
void InitWaveFlyer(GameObject& obj);
void UpdateWaveFlyer(GameObject& obj);
void InitFlyerSpawner(GameObject& obj);
void UpdateFlyerSpawner(GameObject& obj);

void InitBoss4(GameObject& obj);
void UpdateBoss4(GameObject& obj);
void InitBoss4Orb(GameObject& obj);
void UpdateBoss4Orb(GameObject& obj);
void InitBoss4Fireball(GameObject& obj);
void UpdateBoss4Fireball(GameObject& obj);
void InitBoss4Homer(GameObject& obj);
void UpdateBoss4Homer(GameObject& obj);
void InitBoss4Flame(GameObject& obj);
void UpdateBoss4Flame(GameObject& obj);

}  // namespace morvane
