// The final boss event: a flashing black screen, a huge face with two hands
// that throw pods and spit fire, then the body that roams, with its eye.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The face and the body share one picture; each hand loads the other.
constexpr const char* kFinalBossPicture = "graphics\\boss6.png";
constexpr const char* kFinalHandPicture = "graphics\\boss6_2.png";

// Frames of the flash before the face arrives, and of the hands' and the
// body's death throes.
constexpr int kFinalFlashFrames = 185;
constexpr int kHandDyingFrames = 122;
constexpr int kFinalBossDyingFrames = 203;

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

}  // namespace morvane
