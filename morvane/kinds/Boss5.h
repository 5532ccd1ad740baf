// The fifth boss, a crawler: the head that crawls around its arena, clings,
// leaps, climbs and roams, and the eleven body segments that follow its
// state (bossPhase).
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr const char* kBoss5Picture = "graphics\\boss5.png";

// The crawler's body: segment i is created with its turn to cross the
// arena, kBoss5Turns[i] (0-10).
constexpr int kBoss5Segments = 11;
extern const int32_t kBoss5Turns[kBoss5Segments];

// The crawler head's states, published in bossPhase.
enum Boss5State : int32_t {
    kBoss5Entering = 0,
    kBoss5Crawling = 1,
    kBoss5Clinging = 2,
    kBoss5Leaping = 3,
    kBoss5ClimbingLeft = 4,
    kBoss5ClimbingRight = 5,
    kBoss5Waiting = 6,
    kBoss5Roaming = 7,
    kBoss5Dying = 8,
};

// The slots (params) of the head and the segments, which the tests read too.
enum Boss5Slot : int {
    kBoss5State = 0,  // a Boss5State
    kBoss5Timer = 1,
    kBoss5MoveX = 2,
    kBoss5MoveY = 3,
    kBoss5HitsLeft = 8,
};
enum Boss5SegmentSlot : int {
    kSegmentIndex = 0,
    kSegmentTimer = 1,
    kSegmentMoveX = 2,
    kSegmentMoveY = 3,
    kSegmentTurn = 5,  // its turn to cross the arena (kBoss5Turns)
    kSegmentCrossed = 6,
    kSegmentBurst = 7,
};

void InitBoss5(GameObject& obj);
void UpdateBoss5(GameObject& obj);
void InitBoss5Segment(GameObject& obj);
void UpdateBoss5Segment(GameObject& obj);

}  // namespace morvane
