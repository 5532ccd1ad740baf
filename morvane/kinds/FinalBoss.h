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

// The slots (params) of these kinds, which the tests read too. The face,
// the hands, the body and the eye count frames in kFinalTimer; the hands
// and the body keep their hits in kFinalHitsLeft and have a state (a
// hand's is 0 while it fights, then kFinalDying); the body moves with the
// rest.
enum FinalBossSlot : int {
    kFinalState = 0,  // the body's: a FinalBossState
    kFinalTimer = 1,
    kFinalMoveX = 3,
    kFinalMoveY = 4,
    kFinalKeptX = 5,
    kFinalKeptY = 6,
    kFinalBeat = 7,
    kFinalHitsLeft = 8,
};
enum FinalBossState : int {
    kFinalWaiting = 0,
    kFinalDescending = 1,
    kFinalWaking = 2,
    kFinalRoaming = 3,
    kFinalAttacking = 4,
    kFinalDying = 6,
};
// The flash is a colour box (ObjectSlot) with a frame counter of its own.
enum FinalFlashSlot : int { kFlashTimer = 5 };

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
