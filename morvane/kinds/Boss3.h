// The third boss: a water monster that swims under the water line showing
// its fin, dives, and comes up to leap at the player, spit arcs of shots or
// blow bubbles that zig-zag towards the player. Its own picture.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr const char* kBoss3Picture = "graphics\\boss3.png";

// The slots (params) of these kinds, which the tests read too.
enum Boss3Slot : int {
    kBoss3State = 0,  // a Boss3State
    kBoss3Timer = 1,
    kBoss3MoveX = 2,
    kBoss3MoveY = 3,
    kBoss3TargetX = 4,  // where its swim heads
    kBoss3HitsLeft = 8,
};
enum Boss3State : int {
    kBoss3Swim = 0,
    kBoss3Choose = 1,
    kBoss3Dive = 2,
    kBoss3Leap = 3,
    kBoss3Spit = 4,
    kBoss3Bubble = 5,
    kBoss3Dying = 6,
};
// A spit shot arcs: its fall speed grows every second frame of its age. A
// bubble rises (kBubbleState 0) until level with the player, then zig-zags
// (1) towards it.
enum Boss3SpitSlot : int { kSpitAge = 1, kSpitMoveX = 2, kSpitMoveY = 3 };
enum Boss3BubbleSlot : int { kBubbleState = 0, kBubbleAge = 1, kBubbleMoveX = 2, kBubbleMoveY = 3 };
enum Boss3BubbleState : int { kBubbleRising = 0, kBubbleZigZag = 1 };

void InitBoss3(GameObject& obj);
void UpdateBoss3(GameObject& obj);
void InitBoss3Spit(GameObject& obj);
void UpdateBoss3Spit(GameObject& obj);
void InitBoss3Bubble(GameObject& obj);
void UpdateBoss3Bubble(GameObject& obj);

}  // namespace morvane
