// The final boss event: a flashing black screen, a huge face with two hands
// that throw pods and spit fire, then the body that roams and fires sparks
// and columns of fire; its death leaves the zone that plays the ending and
// starts the second round.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr int8_t kKindFinalFlash = 97;
constexpr int8_t kKindFinalBossFace = 99;
constexpr int8_t kKindFinalBossHand = 100;
constexpr int8_t kKindBurstShot = 101;
constexpr int8_t kKindBurstPod = 102;
constexpr int8_t kKindRainShot = 103;
constexpr int8_t kKindRainPod = 104;
constexpr int8_t kKindFireSeed = 105;
constexpr int8_t kKindFallingFlame = 106;
constexpr int8_t kKindGroundFlame = 107;
constexpr int8_t kKindFinalBoss = 108;
constexpr int8_t kKindFinalBossEye = 109;
constexpr int8_t kKindFlameColumn = 110;
constexpr int8_t kKindFinalBossSpark = 111;
constexpr int8_t kKindEndingTrigger = 112;

// The face and the body share one picture; each hand loads the other.
constexpr const char* kFinalBossPicture = "graphics\\boss6.png";
constexpr const char* kFinalHandPicture = "graphics\\boss6_2.png";

// What a FireSeed (params[0]) becomes: kind 106 + the value.
constexpr int32_t kSeedFallingFlame = 0;
constexpr int32_t kSeedFlameColumn = 4;

// Frames of the flash before the face arrives, the hands' and the body's
// death throes, and how old the ending zone must be to start the ending.
constexpr int kFinalFlashFrames = 185;
constexpr int kHandDyingFrames = 122;
constexpr int kFinalBossDyingFrames = 203;
constexpr int kEndingTriggerDelay = 200;

void InitFinalFlash(GameObject& obj);
void UpdateFinalFlash(GameObject& obj);
void InitFinalBossFace(GameObject& obj);
void UpdateFinalBossFace(GameObject& obj);
void InitFinalBossHand(GameObject& obj);
void UpdateFinalBossHand(GameObject& obj);
void InitFinalBoss(GameObject& obj);
void UpdateFinalBoss(GameObject& obj);
void InitFinalBossEye(GameObject& obj);
void UpdateFinalBossEye(GameObject& obj);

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

void InitEndingTrigger(GameObject& obj);
void UpdateEndingTrigger(GameObject& obj);

}  // namespace morvane
