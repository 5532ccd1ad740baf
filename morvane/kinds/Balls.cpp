// The ball that bounces through the map off solid tiles, and its invisible
// source, which sends one in from the right edge every second until the
// player nears the end of the map.
#include "kinds/Balls.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/SignOf.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

void InitBouncingBall(GameObject& b) {
    b.group = kGroupEnemy;
    b.hp = 1;
    b.power = 3;
    b.cellY = 424;
    b.facing = 1;
    b.params[kSlotContact] = kContactRecord;
    // Placed by a stage: heads for the middle of the screen, downwards.
    if (b.params[kBallMoveX] == 0 && b.params[kBallMoveY] == 0) {
        b.params[kBallMoveX] = SignOf(160 - b.x);
        b.params[kBallMoveY] = 1;
    }
}

void UpdateBouncingBall(GameObject& b) {
    const int32_t attack = b.params[kSlotContact];
    if (attack == kKindFireBottle || attack == kKindFireBurst) {
        PlaySE(soundEffects[kSeReflect]);
    } else if (attack > 0) {
        PlaySE(soundEffects[kSeHit]);
        b.hp = I16(b.hp - 1);
    }
    if (b.hp <= 0) {
        // Scores here and leaves the enemies, so its removal drops nothing.
        b.group = kGroupZone;
        score[1] = static_cast<uint8_t>(score[1] + b.score);
    }
    b.params[kSlotContact] = kContactRecord;
    b.MoveWithScroll(I16(b.params[kBallMoveX]), I16(b.params[kBallMoveY]));
    b.cellX = I16(160 + 14 * ((b.params[kBallTimer] / 6) % 4));
    if (HitMapHorizontal(b.x, b.y, I16(b.x + b.width), I16(b.y + b.height), 2) > 0) {
        b.params[kBallMoveY] = -b.params[kBallMoveY];
    }
    if (HitMapVertical(I16(b.x - 1), I16(b.y + 1), I16(b.x + b.width + 1), I16(b.y + b.height - 1),
                       2) > 0) {
        b.params[kBallMoveX] = -b.params[kBallMoveX];
    }
    b.params[kBallTimer] += 1;
    if (b.x > 336 || b.x < -23 || b.y > 256 || b.y < -23) b.group = kDeadGroup;
}

void InitBallSpawner(GameObject& s) { s.group = kGroupZone; }

void UpdateBallSpawner(GameObject& s) {
    s.MoveWithScroll(0, 0);
    if (frameCounter % 60 == 10 && Player().x + scrollX < mapWidth * kTileSize - 160) {
        CreateObject(kKindBouncingBall, 320, s.y, 14, 14, 0, -1, 2 * RandomBelow(2) - 1);
    }
}

}  // namespace morvane
