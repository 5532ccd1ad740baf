// The leaper: jumps about near the player, throws three claws at the top
// of a jump that does not lead towards the player, and parries attacks
// that come close while it stands.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too.
enum LeaperSlot : int {
    kLeaperOnGround = 1,  // 1 while standing
    kLeaperAction = 2,    // 1: an attack pending in the air, or a parry on the ground
    kLeaperSpeedX = 3,
    kLeaperSpeedY = 4,
    kLeaperScan = 5,   // the object list index its watch box last looked at
    kLeaperParry = 6,  // frames of the parry
    kLeaperWall = 7,   // which side a wall blocks
};
// A guard faces the way it was given and lives kGuardFrames updates; a
// claw flies the way it was given, sinking half its sink a frame.
enum LeaperGuardSlot : int { kGuardFacing = 1, kGuardAge = 6 };
enum LeaperShotSlot : int { kClawSide = 1, kClawSpeed = 2, kClawSink = 6 };
constexpr int kGuardFrames = 4;  // a guard lives while its counter is 0 to 3

void InitLeaper(GameObject& obj);
void UpdateLeaper(GameObject& obj);
void InitLeaperGuard(GameObject& obj);
void UpdateLeaperGuard(GameObject& obj);
void InitLeaperShot(GameObject& obj);
void UpdateLeaperShot(GameObject& obj);

}  // namespace morvane
