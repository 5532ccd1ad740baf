// The fourth boss: a phantom that fades in at a random place, bobs, and
// either fades out again, drops an orb that sheds shots, or throws four
// flames that bounce about the room. Its own picture.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr const char* kBoss4Picture = "graphics\\boss4.png";

// The slots (params) of these kinds, which the tests read too.
enum Boss4Slot : int {
    kBoss4State = 0,  // a Boss4State
    kBoss4Timer = 1,
    kBoss4MoveY = 3,
    kBoss4Bob = 4,
    kBoss4HitsLeft = 8,
};
enum Boss4State : int {
    kBoss4Appear = 0,
    kBoss4Vanish = 1,
    kBoss4Orb = 2,
    kBoss4Flames = 3,
    kBoss4Dying = 6,
};
// An orb makes fireballs (kOrbShot 0) or homers (1). Fireballs and homers
// are aimed (AimSlot); a fireball on the floor keeps 300 in kFireballRolling
// and rolls at kFireballRollSpeed, and a homer takes three of the four aim
// steps, counting its frames in the fourth x step's slot. A flame moves
// twice its direction a frame.
enum Boss4OrbSlot : int { kOrbShot = 0, kOrbAge = 6 };
enum Boss4FireballSlot : int { kFireballRollSpeed = 2, kFireballRolling = 4 };
enum Boss4HomerSlot : int { kHomerAge = 3 };
enum Boss4FlameSlot : int { kBoss4FlameDirX = 1, kBoss4FlameDirY = 2, kBoss4FlameAge = 3 };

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
