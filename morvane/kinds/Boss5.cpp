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
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "scenes/Music.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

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
    b.params[kBoss5MoveX] = 0;
    b.params[kBoss5MoveY] = -2;
    if (b.y <= kTop) {
        b.params[kBoss5State] = kBoss5Crawling;
        b.params[kBoss5Timer] = 0;
        b.params[kBoss5MoveY] = 0;
    }
}

void Crawl(GameObject& b) {
    if (b.params[kBoss5Timer] == 6) {
        // Leaves the corner diagonally, downwards.
        b.params[kBoss5MoveX] = Toward(b.x);
        b.params[kBoss5MoveY] = 2;
    } else if (b.y + b.height > kFloorLine) {
        b.y = I16(kFloorLine - b.height);
        b.params[kBoss5MoveX] = 3 * Toward(b.x);
        b.params[kBoss5MoveY] = 0;
    } else if (b.y == kFloorLine - b.height && b.params[kBoss5MoveY] == 0 &&
               (b.x + 18 > kRightSide || b.x + 17 < 48)) {
        b.facing = FacingFor(b.x);
        b.params[kBoss5MoveX] /= 2;
        b.params[kBoss5MoveY] = -2;  // climbs the side
    } else if (b.params[kBoss5Timer] > 10 && b.y < kTopLine) {
        b.y = kTopLine;
        b.x = I16(b.x > kMiddle ? b.x + 5 : b.x - 5);
        b.params[kBoss5MoveX] = 3 * Toward(b.x);
        b.params[kBoss5MoveY] = 0;
    } else if (b.y == kTopLine &&
               ((b.facing == 0 && b.x >= kRightSide) || (b.facing == 1 && b.x <= kLeftSide))) {
        b.x = I16(b.facing == 0 ? kRightSide : kLeftSide);
        b.params[kBoss5State] = kBoss5Clinging;
        b.params[kBoss5Timer] = 0;
    }
}

void Cling(GameObject& b) {
    b.params[kBoss5MoveX] = b.params[kBoss5MoveY] = 0;
    if (b.params[kBoss5Timer] == 260) {
        b.facing = FacingFor(b.x);
        b.params[kBoss5MoveX] = CrossingSpeed() * Toward(b.x);
        b.params[kBoss5Timer] = 0;
        b.params[kBoss5State] = kBoss5Leaping;
    }
}

void Leap(GameObject& b) {
    const bool arrived =
        (b.facing == 1 && b.x <= kLeftSide) || (b.facing == 0 && b.x >= kRightSide);
    if (!arrived) {
        if (b.params[kBoss5Timer] % 3 == 0) b.params[kBoss5MoveY] += b.y < 80 ? 1 : -1;
    } else {
        b.x = I16(b.facing == 0 ? kRightSide : kLeftSide);
        b.params[kBoss5MoveY] = 2;  // drops down the side
    }
    if (b.y > kLeapLanding) {
        b.y = kLeapLanding;
        b.params[kBoss5MoveX] = b.params[kBoss5MoveY] = b.params[kBoss5Timer] = 0;
        b.facing = FacingFor(b.x);
        b.params[kBoss5State] = b.x == kRightSide ? kBoss5ClimbingRight : kBoss5ClimbingLeft;
    }
}

void Climb(GameObject& b) {
    b.params[kBoss5MoveY] = -2;
    if (b.y <= kTop) {
        b.params[kBoss5State] = kBoss5Waiting;
        b.params[kBoss5Timer] = 0;
        b.params[kBoss5MoveY] = 0;
    }
}

void Wait(GameObject& b) {
    const int t = b.params[kBoss5Timer];
    if (t == 240) b.params[kBoss5MoveX] = CrossingSpeed() * Toward(b.x);
    if (t > 240) {
        // The wave rises more slowly than it falls.
        if (b.y < 80 && t % 4 == 0) b.params[kBoss5MoveY] += 1;
        if (b.y >= 80 && t % 3 == 0) b.params[kBoss5MoveY] -= 1;
    }
    if (t >= 300) {
        b.params[kBoss5State] = kBoss5Roaming;
        b.params[kBoss5Timer] = 0;
    }
}

void Roam(GameObject& b) {
    if (b.y < kTop) {
        b.y = kTop;
        b.params[kBoss5MoveY] = 0;
    } else if (b.x > kRightSide || b.x < kLeftSide) {
        b.x = I16(b.facing == 0 ? kRightSide : kLeftSide);
        b.facing = I16((b.facing + 1) % 2);
        b.params[kBoss5MoveX] = 0;
    }
    if (b.params[kBoss5Timer] == 100) {
        b.params[kBoss5State] = 1 + 5 * RandomBelow(2);  // crawling again, or waiting
        b.params[kBoss5Timer] = 0;
    }
}

void Die(GameObject& b) {
    b.params[kBoss5MoveX] = b.params[kBoss5MoveY] = 0;
    FlickerAndBurst(b);
    if (b.params[kBoss5Timer] >= kDyingFrames) LeaveStageGoal(b, 64);
}

}  // namespace

void InitBoss5(GameObject& b) {
    b.group = kGroupEnemy;
    b.hp = 30;
    b.power = 4;
    b.cellX = 0;
    b.cellY = 384;
    b.facing = 1;
    b.params[kBoss5HitsLeft] = 30;
    b.params[kSlotContact] = kContactRecord;
    PlayMusic(kTuneBoss);
}

void UpdateBoss5(GameObject& b) {
    // Discarded by a stage change: the dying state would give it a group again.
    if (b.group == kDeadGroup) return;
    bossHp = static_cast<int8_t>(b.params[kBoss5HitsLeft]);
    const int32_t attack = b.params[kSlotContact];
    if (attack > 0 && Player().hp > 0) {
        if (attack == kKindFireBottle || attack == kKindFireBurst) {
            PlaySE(soundEffects[kSeReflect]);
        } else {
            PlaySE(soundEffects[kSeHit]);
            b.params[kBoss5HitsLeft] -= 1;
        }
    }
    b.params[kSlotContact] = kContactRecord;
    if (b.params[kBoss5HitsLeft] <= 0 && b.params[kBoss5State] != kBoss5Dying) {
        b.power = 0;
        b.params[kBoss5State] = kBoss5Dying;
        b.params[kBoss5Timer] = 0;
        for (int index : kClosedTiles) SetMapTileAt(index, kClosingTile);
    }
    bossPhase = b.params[kBoss5State];
    b.MoveWithScroll(I16(b.params[kBoss5MoveX]), I16(b.params[kBoss5MoveY]));
    switch (b.params[kBoss5State]) {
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
    b.params[kBoss5Timer] += 1;
}

}  // namespace morvane
