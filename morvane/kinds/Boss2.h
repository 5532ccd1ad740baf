// The second boss: the head that lunges, rises on its neck and spits
// fireballs; the body behind it, which plays the death; the neck, the
// fireball and the floor strip.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr const char* kBoss2Picture = "graphics\\boss2.png";

// The slots (params) of these kinds, which the neck and the tests read too.
enum Boss2Slot : int {
    kBoss2State = 0,  // a Boss2State
    kBoss2Timer = 1,
    kBoss2Speed = 2,
    kBoss2Step = 3,    // the neck's height step
    kBoss2Target = 4,  // the step it sways to, or the state after the mouth animation
    kBoss2Offset = 5,  // how far right of its home place everything sits
    kBoss2Life = 8,    // the life points the boss bar shows
};
enum Boss2State : int {
    kBoss2Mouth = 0,
    kBoss2Lunge = 1,
    kBoss2Raise = 2,
    kBoss2Sway = 3,
    kBoss2SpitFire = 4,
    kBoss2Lower = 5,
    kBoss2Defeated = 6,
};
// The body and the neck draw from the head's picture; the neck follows
// the head that made it. The floor strip's power and contact word are given
// at its creation.
enum Boss2BodySlot : int { kBoss2BodyDying = 2, kBoss2BodyPicture = 5 };
enum Boss2NeckSlot : int { kNeckHead = 4, kNeckPicture = 5, kNeckOffset = 6 };
enum Boss2HazardSlot : int { kHazardPower = 1, kHazardContact = 2 };

void InitBoss2(GameObject& obj);
void UpdateBoss2(GameObject& obj);
void InitBoss2Body(GameObject& obj);
void UpdateBoss2Body(GameObject& obj);
void InitBoss2Neck(GameObject& obj);
void UpdateBoss2Neck(GameObject& obj);
void InitBoss2Fireball(GameObject& obj);
void UpdateBoss2Fireball(GameObject& obj);
void InitBoss2Hazard(GameObject& obj);
void UpdateBoss2Hazard(GameObject& obj);

}  // namespace morvane
