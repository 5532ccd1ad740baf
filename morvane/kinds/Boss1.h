// The first boss: it walks the floor, spits a drop at a player close by, or
// hangs down on a thread and shoots on its way back up, and calls thread
// droppers in while it lives. Its shot, its drop and the drop's splashes.
#pragma once

#include <cstdint>

#include "kinds/Threads.h"

namespace morvane {

struct GameObject;

constexpr const char* kBoss1Picture = "graphics\\boss1.png";

// The slots (params) of these kinds, which the tests read too. The boss
// hangs a thread (kinds/Threads.h) and keeps its state where the thread
// looks for it, descending and climbing with the dropper's numbers.
enum Boss1Slot : int {
    kBoss1State = kThreadHolderState,  // a Boss1State
    kBoss1Timer = 1,
    kBoss1WalkTime = 2,  // frames left to walk; its parity and remainder by 3 pick the attack
    kBoss1Dying = 5,     // frames since its defeat
    kBoss1Life = 8,      // the life points the boss bar shows
};
enum Boss1State : int {
    kBoss1Walk = 0,
    kBoss1Descend = kDropperDrop,
    kBoss1Climb = kDropperClimb,
    kBoss1Choose = 3,
    kBoss1Spit = 4,
    kBoss1Dead = 5,
};
// Its shot flies the way it faces (1 left); its drop falls a third of its
// speed a frame, and the drop's splashes likewise rise and fall.
enum Boss1ShotSlot : int { kBoss1ShotFacing = 1 };
enum Boss1DropSlot : int { kBoss1DropSpeed = 2 };
enum Boss1SplashSlot : int { kSplashSpeedX = 1, kSplashSpeedY = 2 };

void InitBoss1(GameObject& obj);
void UpdateBoss1(GameObject& obj);
void InitBoss1Shot(GameObject& obj);
void UpdateBoss1Shot(GameObject& obj);
void InitBoss1Drop(GameObject& obj);
void UpdateBoss1Drop(GameObject& obj);
void InitBoss1Splash(GameObject& obj);
void UpdateBoss1Splash(GameObject& obj);

}  // namespace morvane
