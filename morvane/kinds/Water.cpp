// The water creatures: the left-hand swooper, the aimed shot several enemies
// fire, the lurker that climbs out of the water onto the bank and back with
// its two invisible sources, its splash drops, and the ledge that gives way.
#include "kinds/Water.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/Player.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Shared by every shot aimed with AimAt: leaves the screen or hurt the player.
bool ShotGone(const GameObject& s) {
    return s.x > 336 || s.x < -23 || s.y > 256 || s.y < -23 || s.params[9] == kContactTouched;
}

enum { kState = 0, kTimer = 1, kMoveX = 2, kMoveY = 3, kContact = 9 };
enum { kEmerging = 0, kClimbing = 1, kLeaping = 2, kWalking = 3, kJumpingBack = 4 };

void LurkerEmerge(GameObject& w, const GameObject& p) {
    w.facing = w.x > p.x ? 1 : 0;
    if (w.height < 11) {
        // One pixel every other frame.
        const int step = w.params[kTimer] % 2;
        w.height = I16(w.height + step);
        w.y = I16(w.y - step);
        return;
    }
    if (p.x == w.x) {
        w.params[kMoveX] = 0;
        return;
    }
    w.params[kMoveX] = 1 - 2 * w.facing;
    if (GetMapTile(I16(w.x + 24 - 16 * w.facing), I16(w.y + 8)) >= kSolidTile) {
        w.params[kState] = kClimbing;
        w.params[kMoveX] = 0;
    }
}

void LurkerClimb(GameObject& w) {
    if (w.height < 51) {
        w.height = I16(w.height + 4);
        w.y = I16(w.y - 4);
        if (w.height > 51) w.height = 51;
    } else {
        w.params[kState] = kLeaping;
        w.params[kTimer] = 7;
    }
}

// The poses of the leap onto the bank, one every 8 frames.
void LurkerLeap(GameObject& w) {
    const bool left = w.facing == 1;
    switch (w.params[kTimer]) {
        case 8:
            w.cellX = 197;
            w.cellY = 373;
            w.width = 32;
            w.height = 51;
            w.x = I16(w.x + (left ? -1 : 1));
            break;
        case 16:
            w.cellX = 160;
            w.cellY = 359;
            w.width = 37;
            w.height = 55;
            w.y = I16(w.y - 4);
            w.x = I16(w.x + (left ? -6 : 1));
            break;
        case 24:
            w.cellX = 197;
            w.cellY = 373;
            w.width = 32;
            w.height = 51;
            w.y = I16(w.y - 4);
            w.x = I16(w.x + (left ? -6 : 10));
            break;
        case 32:
            w.cellX = 235;
            w.cellY = 322;
            w.width = 32;
            w.height = 51;
            w.y = I16(w.y - 8);
            w.x = I16(w.x + (left ? -3 : 3));
            break;
        case 40: w.params[kState] = kWalking; break;
        default: break;
    }
}

void LurkerWalk(GameObject& w, const GameObject& p) {
    w.facing = w.x > p.x ? 1 : 0;
    const int step = (w.params[kTimer] / 12) % 4;
    w.cellX = I16(step == 3 ? 235 : 203 + 32 * step);
    const int16_t ax = I16(w.x + 24 - 16 * w.facing);
    if (GetMapTile(ax, I16(w.y + 48)) > kSolidTile) {
        // A wall ahead: the leap poses again.
        w.params[kState] = kLeaping;
        w.params[kTimer] = 0;
        w.params[kMoveX] = 0;
    } else if (GetMapTile(ax, I16(w.y + 56)) < kSolidTile) {
        // No floor ahead: back into the water.
        w.params[kState] = kJumpingBack;
        w.params[kTimer] = 0;
        w.params[kMoveX] = 3 * w.params[kMoveX];
        w.params[kMoveY] = -7;
        w.cellX = 197;
        w.cellY = 373;
    } else {
        w.params[kMoveX] = 1 - 2 * w.facing;
    }
}

void LurkerJumpBack(GameObject& w) {
    w.params[kMoveY] += w.params[kTimer] % 2;
    if (w.y > kWaterLine) {
        if (w.x + 32 >= 0 && w.x <= 320 && w.group != kDeadGroup) {
            PlaySE(soundEffects[kSeWater]);
            for (int i = 0; i < 5; ++i) {
                CreateObject(kKindWaterDrop, I16(w.x - 4 + 8 * i), kWaterLine - 6, 8, 8, 0, i - 2);
            }
        }
        w.group = kDeadGroup;
    } else if (w.y + w.height > kWaterLine) {
        w.height = I16(kWaterLine - w.y);  // what is under the water is not drawn
    }
}

}  // namespace

void InitLeftSwooper(GameObject& s) {
    s.group = kGroupEnemy;
    s.hp = 4;
    s.power = 3;
    s.cellX = 160;
    s.cellY = 322;
    s.hitX = 8;
    s.params[6] = 32;  // the swooper's home x
    s.kind = kKindSwooper;
}

void InitAimedShot(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.hp = 1;
    s.power = 2;
    s.cellX = 149;
    s.cellY = 86;
    const GameObject& p = Player();
    AimAt(s.x, s.y, I16(p.x + 16), I16(p.y + 16), 2.0, s.params);
}

void UpdateAimedShot(GameObject& s) {
    const int step = s.params[8];
    s.MoveWithScroll(I16(s.params[step]), I16(s.params[step + 4]));
    s.params[8] = (step + 1) % 4;
    if (ShotGone(s)) s.group = kDeadGroup;
}

void InitWaterLurker(GameObject& w) {
    w.group = kGroupEnemy;
    w.hp = 6;
    w.power = 3;
    w.cellX = 197;
    w.cellY = 373;
    w.params[kContact] = kContactRecord;
}

void UpdateWaterLurker(GameObject& w) {
    const GameObject& p = Player();
    if (w.params[kContact] > 0) {
        PlaySE(soundEffects[kSeHit]);
        const int attack = w.params[kContact];
        w.hp = I16(w.hp - ((attack == 1 || attack == 5 || attack == 6) ? 2 : 1));
    }
    w.params[kContact] = kContactRecord;
    w.MoveWithScroll(I16(w.params[kMoveX]), I16(w.params[kMoveY]));
    switch (w.params[kState]) {
        case kEmerging: LurkerEmerge(w, p); break;
        case kClimbing: LurkerClimb(w); break;
        case kLeaping: LurkerLeap(w); break;
        case kWalking: LurkerWalk(w, p); break;
        case kJumpingBack: LurkerJumpBack(w); break;
        default: break;
    }
    w.params[kTimer] += 1;
    w.hitX = 8;
    w.hitWidth = I16(w.width - 16);
    w.hitHeight = w.height;
}

void InitLurkerSpawner(GameObject& s) { s.group = kGroupZone; }

void UpdateLurkerSpawner(GameObject& s) {
    s.MoveWithScroll(0, 0);
    s.params[1] = (s.params[1] + 1) % 300;
    if (objectCount < 30 && s.params[1] == 10 && s.group != kDeadGroup) {
        CreateObject(kKindWaterLurker, s.x, s.y, 32, 0);
    }
}

void InitLurkerAmbush(GameObject& a) { a.group = kGroupZone; }

void UpdateLurkerAmbush(GameObject& a) {
    a.MoveWithScroll(0, 0);
    if (a.params[0] == 0) {
        if (a.params[9] == kContactTouched) a.params[0] = 1;
        return;
    }
    if (a.params[1] % 100 == 0) {
        const int side = 2 * RandomBelow(2) - 1;
        CreateObject(kKindWaterLurker, I16(a.x + 48 + 144 * side), kWaterLine, 32, 0);
    }
    if (a.params[1] >= 660) {
        a.group = kDeadGroup;
        CreateObject(kKindLift, I16(a.x + 288), 160, 64, 8);
    }
    a.params[1] += 1;
}

void InitWaterDrop(GameObject& d) {
    d.group = kGroupOverlay;
    d.cellX = 312;
    d.cellY = I16(256 + 8 * RandomBelow(2));
    d.params[2] -= RandomBelow(5) + 2;
}

void UpdateWaterDrop(GameObject& d) {
    d.MoveWithScroll(I16(d.params[1]), I16(d.params[2]));
    d.params[2] += frameCounter % 2;
    if (d.y > 208) d.group = kDeadGroup;
}

void InitCrumblingLedge(GameObject& l) {
    l.group = kGroupBackground;
    if (GetStageArea() == 3) {
        l.cellX = 48;
        l.cellY = 273;
    } else {
        l.cellX = 0;
        l.cellY = 289;
    }
    l.y = I16(l.y - 1);
}

void UpdateCrumblingLedge(GameObject& l) {
    enum { kResting = 0, kShaking = 1, kFalling = 2, kSpeed = 1, kCount = 2 };
    l.MoveWithScroll(0, I16(l.params[kSpeed]));
    GameObject& p = Player();
    const int16_t foot = I16(p.y + p.hitY + p.hitHeight);
    if (RectOverlap(l.x, l.y, I16(l.x + l.width), I16(l.y + 8), I16(p.x + p.hitX), foot,
                    I16(p.x + p.hitX + p.hitWidth), foot)) {
        p.params[kPlayerSupport] = 500;  // stands on a platform that carries it nowhere
        p.y = I16(l.y - 47);
        if (l.params[0] == kResting) l.params[0] = kShaking;
    }
    if (l.params[0] == kShaking) {
        if (frameCounter % 2 == 0) {
            l.cellY = I16(l.cellY + 2 * (l.params[kCount] % 2) - 1);
            l.params[kCount] += 1;
        }
        if (l.params[kCount] > 4) l.params[0] = kFalling;
    }
    if (l.params[0] == kFalling) {
        l.params[kSpeed] += l.params[kCount] % 2;
        l.params[kCount] += 1;
    }
    if (l.y > 240) l.group = kDeadGroup;
}

}  // namespace morvane
