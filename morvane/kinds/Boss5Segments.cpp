// The fifth boss's body: eleven segments that reflect every attack and
// follow the head's state (bossPhase): they trail it around the arena, drop
// in a row, run to the side it climbs, cross the arena one at a time while
// it waits, and burst one after another when it dies.
#include "app/GameState.h"
#include "kinds/Boss5.h"
#include "kinds/SignOf.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// The segments' loop inside the head's: floor line 141, top line 33.
constexpr int kFloorLine = 141;
constexpr int kTopLine = 33;
constexpr int kMiddle = 160;
constexpr int kLeftWall = 16;
constexpr int kRightWall = 284;

int Toward(int x) { return SignOf(kMiddle - x); }

void FollowTheLoop(GameObject& s) {
    int32_t& mx = s.params[kSegmentMoveX];
    int32_t& my = s.params[kSegmentMoveY];
    if (s.y <= 25 && mx == 0) {
        mx = Toward(s.x);
        my = 2;
    } else if (s.y + s.height > kFloorLine && mx != 0) {
        s.y = I16(kFloorLine - s.height);
        mx = 3 * Toward(s.x);
        my = 0;
    } else if (s.y == kFloorLine - s.height && my == 0 && (s.x + 10 > 272 || s.x + 10 < 48)) {
        mx /= 2;
        my = -2;
    } else if (my == -2 && mx != 0 && s.y < kTopLine) {
        s.y = kTopLine;
        mx = 3 * Toward(s.x);
        my = 0;
    }
}

void StandInARow(GameObject& s) {
    const int i = s.params[kSegmentIndex];
    s.x = I16(45 + 21 * i);
    s.params[kSegmentMoveX] = 0;
    // The even segments drop on one beat, the odd ones 80 frames later.
    if (s.y < 120 && (i % 2) * 80 == s.params[kSegmentTimer] % 160) {
        s.params[kSegmentMoveY] = 2;
    } else if (s.y > 184) {
        s.y = 184;
        s.params[kSegmentMoveY] = 0;
    }
}

void CrossInTurn(GameObject& s) {
    if (20 * s.params[kSegmentTurn] == frameCounter % 220 && s.params[kSegmentMoveY] == 0 &&
        s.params[kSegmentCrossed] != 1) {
        s.y = I16(s.y - 4);
        s.params[kSegmentMoveX] = 4 * Toward(s.x);
    } else if (s.params[kSegmentMoveY] == -2 || s.params[kSegmentMoveX] != 0) {
        s.params[kSegmentMoveY] = 0;  // climbing stops
    }
    if (s.x > kRightWall) {
        s.x = kRightWall;
        s.y = I16(s.y + 4);
        s.params[kSegmentMoveX] = 0;
        s.params[kSegmentCrossed] = 1;
    } else if (s.x < kLeftWall) {
        s.x = kLeftWall;
        s.y = I16(s.y + 4);
        s.params[kSegmentMoveX] = 0;
        s.params[kSegmentCrossed] = 1;
    }
}

}  // namespace

void InitBoss5Segment(GameObject& s) {
    s.group = kGroupEnemy;
    s.hp = 1;
    s.power = 4;
    s.cellY = 416;
    s.hitX = 2;
    s.hitY = 2;
    s.hitWidth = 16;
    s.hitHeight = 20;
    s.params[kSlotContact] = kContactReflect;
}

void UpdateBoss5Segment(GameObject& s) {
    // Discarded by a stage change: the dying phase would give it a group again.
    if (s.group == kDeadGroup) return;
    s.MoveWithScroll(I16(s.params[kSegmentMoveX]), I16(s.params[kSegmentMoveY]));
    s.cellX = I16(272 + 20 * ((s.params[kSegmentTimer] / 4) % 2));
    switch (bossPhase) {
        case kBoss5Entering:
            s.params[kSegmentMoveX] = 0;
            s.params[kSegmentMoveY] = -2;  // rises behind the head
            break;
        case kBoss5Crawling: FollowTheLoop(s); break;
        case kBoss5Clinging: StandInARow(s); break;
        case kBoss5Leaping: break;  // keeps its motion
        case kBoss5ClimbingLeft:
            if (s.x > kLeftWall) {
                s.params[kSegmentMoveX] = -3;
            } else {
                s.x = kLeftWall;
                s.params[kSegmentMoveX] = 0;
                s.params[kSegmentMoveY] = -2;
            }
            break;
        case kBoss5ClimbingRight:
            if (s.x < kRightWall) {
                s.params[kSegmentMoveX] = 3;
            } else {
                s.x = kRightWall;
                s.params[kSegmentMoveX] = 0;
                s.params[kSegmentMoveY] = -2;
            }
            break;
        case kBoss5Waiting: CrossInTurn(s); break;
        case kBoss5Roaming:
            s.params[kSegmentCrossed] += 1;
            if (s.params[kSegmentCrossed] == 100) {
                s.y = I16(s.y + 2);
                s.params[kSegmentMoveY] = -2;
            }
            break;
        case kBoss5Dying:
            s.params[kSegmentMoveX] = s.params[kSegmentMoveY] = 0;
            s.group = frameCounter % 3 == 0 ? kGroupZone : kGroupOverlay;  // no contact
            s.params[kSegmentBurst] += 1;
            // Segment 0 bursts first, the others 10 frames apart.
            if (s.params[kSegmentBurst] == 10 * s.params[kSegmentIndex] + 10) s.hp = 0;
            break;
        default: break;
    }
    s.params[kSegmentTimer] += 1;
}

}  // namespace morvane
