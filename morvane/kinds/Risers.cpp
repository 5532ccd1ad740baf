// Risers and flyers: the dasher that rises out of the ground and then
// dashes at the player, with its invisible source; the flyer that bobs
// across the screen, with its source.
#include "kinds/Risers.h"
#include "objects/Chance.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

void InitRisingDasher(GameObject& d) {
    d.group = kGroupEnemy;
    d.power = 3;
    d.cellX = 264;
    d.cellY = 144;
    d.hitHeight = 11;
    d.facing = Player().x + 4 > d.x ? 0 : 1;
    d.params[kDasherMoveY] = -1;
}

void UpdateRisingDasher(GameObject& d) {
    const GameObject& p = Player();
    d.MoveWithScroll(I16(d.params[kDasherMoveX]), I16(d.params[kDasherMoveY]));
    if (d.y < p.y + 4 && d.params[kDasherMoveX] == 0 && d.params[kDasherTimer] > 22) {
        // Above the player's head line: dashes at three pixels a frame.
        d.facing = p.x > d.x ? 0 : 1;
        d.params[kDasherMoveX] = -3 * (2 * d.facing - 1);
        d.params[kDasherMoveY] = 0;
        d.cellX = 288;
    } else if (d.params[kDasherMoveY] < 0) {
        d.facing = p.x > d.x ? 0 : 1;
    }
    d.params[kDasherTimer] += 1;
    if (d.x + 24 < -64 || d.x > 384 || d.y + 32 < 0) d.group = kDeadGroup;
}

void InitDasherSpawner(GameObject& s) { s.group = kGroupZone; }

void UpdateDasherSpawner(GameObject& s) {
    s.MoveWithScroll(0, 0);
    if (s.x + 16 > 0 && s.x < 320 && s.params[kDasherSpawnerTimer] == 10 && s.group != kDeadGroup) {
        CreateObject(kKindRisingDasher, I16(s.x - 4), I16(s.y - 8), 24, 26);
    }
    s.params[kDasherSpawnerTimer] = (s.params[kDasherSpawnerTimer] + 1) % 120;
}

void InitWaveFlyer(GameObject& f) {
    f.group = kGroupEnemy;
    f.power = 3;
    f.cellX = 0;
    f.cellY = 400;
    f.hitX = 4;
    f.hitWidth = 20;
    f.facing = 1;
}

void UpdateWaveFlyer(GameObject& f) {
    f.MoveWithScroll(I16(-f.params[kFlyerSpeedX]), I16(f.params[kFlyerMoveY]));
    if (f.params[kFlyerAge] % 3 == 0) {
        // Swings about the line y 120.
        if (f.y <= 120) {
            f.params[kFlyerMoveY] += 1;
            f.cellX = 232;
        } else {
            f.params[kFlyerMoveY] -= 1;
            f.cellX = 264;
        }
    }
    f.params[kFlyerAge] += 1;
    f.params[kFlyerSpeedX] = f.params[kFlyerAge] % 2 == 0 ? 3 : 2;  // 2.5 pixels a frame on average
    if (f.x + 32 < 0) f.group = kDeadGroup;
}

void InitFlyerSpawner(GameObject& s) { s.group = kGroupZone; }

void UpdateFlyerSpawner(GameObject& s) {
    s.MoveWithScroll(0, 0);
    s.params[kFlyerSpawnerTimer] += 1;
    const GameObject& p = Player();
    // No flyers once the player is within 160 pixels of the map's end.
    if (s.params[kFlyerSpawnerTimer] % 100 == 60 && p.x > s.x &&
        p.x + scrollX < mapWidth * kTileSize - 160) {
        const int dy = RandomBelow(10);
        const int dx = RandomBelow(64);
        CreateObject(kKindWaveFlyer, I16(320 + dx), I16(50 + dy), 32, 16);
    }
}

}  // namespace morvane
