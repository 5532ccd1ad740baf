// The fifth boss's head: it rises along the right side of the arena, then
// crawls around it (down to the floor line, along it, up the far side and
// along the top), clings to a top corner, leaps across, climbs, drifts and
// roams. Only the head can be hurt; its state is bossPhase, which the body
// segments, the fire and the arena's wall follow.
#include "kinds/Boss5.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/BossDying.h"
#include "kinds/SignOf.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "scenes/Music.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

enum { kState = 0, kTimer = 1, kMoveX = 2, kMoveY = 3, kHitsLeft = 8, kContact = 9 };

// The arena's lines and sides (screen pixels, the view at the map's top).
constexpr int kFloorLine = 146;  // the head's bottom when it runs along the floor
constexpr int kTopLine = 24;
constexpr int kTop = 16;
constexpr int kLeftSide = 13;
constexpr int kRightSide = 272;
constexpr int kMiddle = 160;
constexpr int kLeapLanding = 175;
constexpr int kDyingFrames = 122;

// Tiles that close the pits at the bottom corners once the head dies
// (row 14, columns 0-2 and 17-19 of the 20-tile-wide arena).
constexpr int kClosedTiles[] = {280, 281, 282, 297, 298, 299};
constexpr uint8_t kClosingTile = 52;

int Toward(int x) { return SignOf(kMiddle - x); }
int16_t FacingFor(int x) { return x > kMiddle ? 1 : 0; }
// The leap and the drift are twice as fast in round 2.
int CrossingSpeed() { return roundNumber > 1 ? 4 : 2; }

void Enter(GameObject& b) {
    b.params[kMoveX] = 0;
    b.params[kMoveY] = -2;
    if (b.y <= kTop) {
        b.params[kState] = kBoss5Crawling;
        b.params[kTimer] = 0;
        b.params[kMoveY] = 0;
    }
}

void Crawl(GameObject& b) {
    if (b.params[kTimer] == 6) {
        // Leaves the corner diagonally, downwards.
        b.params[kMoveX] = Toward(b.x);
        b.params[kMoveY] = 2;
    } else if (b.y + b.height > kFloorLine) {
        b.y = I16(kFloorLine - b.height);
        b.params[kMoveX] = 3 * Toward(b.x);
        b.params[kMoveY] = 0;
    } else if (b.y == kFloorLine - b.height && b.params[kMoveY] == 0 &&
               (b.x + 18 > kRightSide || b.x + 17 < 48)) {
        b.facing = FacingFor(b.x);
        b.params[kMoveX] /= 2;
        b.params[kMoveY] = -2;  // climbs the side
    } else if (b.params[kTimer] > 10 && b.y < kTopLine) {
        b.y = kTopLine;
        b.x = I16(b.x > kMiddle ? b.x + 5 : b.x - 5);
        b.params[kMoveX] = 3 * Toward(b.x);
        b.params[kMoveY] = 0;
    } else if (b.y == kTopLine &&
               ((b.facing == 0 && b.x >= kRightSide) || (b.facing == 1 && b.x <= kLeftSide))) {
        b.x = I16(b.facing == 0 ? kRightSide : kLeftSide);
        b.params[kState] = kBoss5Clinging;
        b.params[kTimer] = 0;
    }
}

void Cling(GameObject& b) {
    b.params[kMoveX] = b.params[kMoveY] = 0;
    if (b.params[kTimer] == 260) {
        b.facing = FacingFor(b.x);
        b.params[kMoveX] = CrossingSpeed() * Toward(b.x);
        b.params[kTimer] = 0;
        b.params[kState] = kBoss5Leaping;
    }
}

void Leap(GameObject& b) {
    const bool arrived =
        (b.facing == 1 && b.x <= kLeftSide) || (b.facing == 0 && b.x >= kRightSide);
    if (!arrived) {
        if (b.params[kTimer] % 3 == 0) b.params[kMoveY] += b.y < 80 ? 1 : -1;
    } else {
        b.x = I16(b.facing == 0 ? kRightSide : kLeftSide);
        b.params[kMoveY] = 2;  // drops down the side
    }
    if (b.y > kLeapLanding) {
        b.y = kLeapLanding;
        b.params[kMoveX] = b.params[kMoveY] = b.params[kTimer] = 0;
        b.facing = FacingFor(b.x);
        b.params[kState] = b.x == kRightSide ? kBoss5ClimbingRight : kBoss5ClimbingLeft;
    }
}

void Climb(GameObject& b) {
    b.params[kMoveY] = -2;
    if (b.y <= kTop) {
        b.params[kState] = kBoss5Waiting;
        b.params[kTimer] = 0;
        b.params[kMoveY] = 0;
    }
}

void Wait(GameObject& b) {
    const int t = b.params[kTimer];
    if (t == 240) b.params[kMoveX] = CrossingSpeed() * Toward(b.x);
    if (t > 240) {
        // The wave rises more slowly than it falls.
        if (b.y < 80 && t % 4 == 0) b.params[kMoveY] += 1;
        if (b.y >= 80 && t % 3 == 0) b.params[kMoveY] -= 1;
    }
    if (t >= 300) {
        b.params[kState] = kBoss5Roaming;
        b.params[kTimer] = 0;
    }
}

void Roam(GameObject& b) {
    if (b.y < kTop) {
        b.y = kTop;
        b.params[kMoveY] = 0;
    } else if (b.x > kRightSide || b.x < kLeftSide) {
        b.x = I16(b.facing == 0 ? kRightSide : kLeftSide);
        b.facing = I16((b.facing + 1) % 2);
        b.params[kMoveX] = 0;
    }
    if (b.params[kTimer] == 100) {
        b.params[kState] = 1 + 5 * RandomBelow(2);  // crawling again, or waiting
        b.params[kTimer] = 0;
    }
}

void Die(GameObject& b) {
    b.params[kMoveX] = b.params[kMoveY] = 0;
    FlickerAndBurst(b);
    if (b.params[kTimer] >= kDyingFrames) LeaveStageGoal(b, 64);
}

}  // namespace

void InitBoss5(GameObject& b) {
    b.group = kGroupEnemy;
    b.hp = 30;
    b.power = 4;
    b.cellX = 0;
    b.cellY = 384;
    b.facing = 1;
    b.params[kHitsLeft] = 30;
    b.params[kContact] = kContactRecord;
    PlayMusic(kTuneBoss);
}

void UpdateBoss5(GameObject& b) {
    // Discarded by a stage change: the dying state would give it a group again.
    if (b.group == kDeadGroup) return;
    bossHp = static_cast<int8_t>(b.params[kHitsLeft]);
    const int32_t attack = b.params[kContact];
    if (attack > 0 && Player().hp > 0) {
        if (attack == 5 || attack == 6) {
            PlaySE(soundEffects[kSeReflect]);
        } else {
            PlaySE(soundEffects[kSeHit]);
            b.params[kHitsLeft] -= 1;
        }
    }
    b.params[kContact] = kContactRecord;
    if (b.params[kHitsLeft] <= 0 && b.params[kState] != kBoss5Dying) {
        b.power = 0;
        b.params[kState] = kBoss5Dying;
        b.params[kTimer] = 0;
        for (int index : kClosedTiles) SetMapTileAt(index, kClosingTile);
    }
    bossPhase = b.params[kState];
    b.MoveWithScroll(I16(b.params[kMoveX]), I16(b.params[kMoveY]));
    switch (b.params[kState]) {
        case kBoss5Entering: Enter(b); break;
        case kBoss5Crawling: Crawl(b); break;
        case kBoss5Clinging: Cling(b); break;
        case kBoss5Leaping: Leap(b); break;
        case kBoss5ClimbingLeft:
        case kBoss5ClimbingRight: Climb(b); break;
        case kBoss5Waiting: Wait(b); break;
        case kBoss5Roaming: Roam(b); break;
        case kBoss5Dying: Die(b); break;
        default: break;
    }
    b.params[kTimer] += 1;
}

}  // namespace morvane
