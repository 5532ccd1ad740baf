// The pop-up thrower waits hidden until the player comes level and near,
// rises out of the ground and lobs a shot at the player every 82 frames
// while the player stays within reach. The late thrower waits until the
// player has passed it.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too. A thrown
// shot is made with its facing and the distance to cover, which its set-up
// turns into a speed.
enum ThrowerSlot : int { kThrowerState = 0, kThrowerTimer = 1 };
enum ThrowerState : int {
    kThrowerWaitingToBePassed = -1,
    kThrowerWaiting = 0,
    kThrowerRising = 1,
    kThrowerThrowing = 2,
    kThrowerResting = 3,
};
enum ThrownShotSlot : int {
    kThrownFacing = 0,
    kThrownSpeedX = 1,
    kThrownSpeedY = 2,
    kThrownAge = 3
};

void InitPopUpThrower(GameObject& obj);
void InitLatePopUpThrower(GameObject& obj);  // becomes kind 50, waiting for the player to pass
void UpdatePopUpThrower(GameObject& obj);
void InitThrownShot(GameObject& obj);
void UpdateThrownShot(GameObject& obj);

}  // namespace morvane
