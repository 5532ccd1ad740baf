// What the final boss throws: pods that burst into eight-way shots or rain
// shots on the player, seeds of fire that become falling flames (which split
// along the floor) or floor-breaking columns, and the body's sparks.
#include <cstdlib>

#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/FinalShots.h"
#include "objects/Chance.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Hidden and out of contact on two frames of every four. Pods and seeds
// blink in every update, also once discarded: one that the boss's death
// discards before its own update in the same pass takes a group back and
// lives on. What a scene change discards is never updated again, so it
// stays discarded.
void Blink(GameObject& o) { o.group = o.params[kShotTimer] % 4 < 2 ? kGroupZone : kGroupOverlay; }

bool OffScreen(const GameObject& o) {
    return o.x + o.width < 0 || o.x > 320 || o.y + o.height < 0 || o.y > 240;
}

// Aimed objects take their steps in turn by the global frame count.
void StepAimed(GameObject& o, bool downward) {
    const int f = frameCounter % 4;
    int32_t& stepY = o.params[kAimStepsY + f];
    if (downward) stepY = std::abs(stepY);
    o.MoveWithScroll(I16(o.params[kAimStepsX + f]), I16(stepY));
}

struct BurstDirection {
    int16_t aimX, aimY, cellX, cellY, hitX, hitY, facing, width, height, shiftX, shiftY;
};
// Right, down, left, up, then the four diagonals clockwise from down-right.
constexpr BurstDirection kBurst[8] = {
    {100, 0, 32, 432, 17, 1, 0, 32, 16, -8, 0},     {0, 100, 0, 432, 1, 17, 0, 16, 32, 0, -8},
    {-100, 0, 32, 432, 1, 1, 1, 32, 16, -8, 0},     {0, -100, 16, 432, 1, 1, 0, 16, 32, 0, -8},
    {100, 100, 40, 408, 9, 9, 0, 24, 24, -4, -4},   {-100, 100, 40, 408, 1, 9, 1, 24, 24, -4, -4},
    {-100, -100, 40, 384, 1, 1, 1, 24, 24, -4, -4}, {100, -100, 40, 384, 9, 1, 0, 24, 24, -4, -4},
};

}  // namespace

void InitBurstShot(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.power = 3;
    s.params[kBurstDirection] = s.params[kBurstMadeDirection];
    const BurstDirection& d = kBurst[static_cast<unsigned>(s.params[kBurstMadeDirection]) % 8];
    AimAt(0, 0, d.aimX, d.aimY, 2.0, s.params);
    s.cellX = d.cellX;
    s.cellY = d.cellY;
    s.hitX = d.hitX;
    s.hitY = d.hitY;
    s.hitWidth = s.hitHeight = 14;
    s.facing = d.facing;
    s.width = d.width;
    s.height = d.height;
    s.x = I16(s.x + d.shiftX);
    s.y = I16(s.y + d.shiftY);
}

void UpdateBurstShot(GameObject& s) {
    StepAimed(s, false);
    if (OffScreen(s)) s.group = kDeadGroup;
}

void InitBurstPod(GameObject& p) {
    p.group = kGroupOverlay;
    p.cellX = 32;
    p.cellY = 448;
}

void UpdateBurstPod(GameObject& p) {
    Blink(p);
    if (p.params[kShotTimer] == 30) {
        p.group = kDeadGroup;
        // The four straight directions or the four diagonals, never a mix.
        p.params[kPodBurstSet] = 4 * RandomBelow(2);
        for (p.params[kPodBurstIndex] = 0; p.params[kPodBurstIndex] <= 3;
             ++p.params[kPodBurstIndex]) {
            CreateObject(kKindBurstShot, p.x, p.y, 24, 24,
                         p.params[kPodBurstIndex] + p.params[kPodBurstSet]);
        }
    }
    p.params[kShotTimer] += 1;
}

void InitRainShot(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.power = 3;
    s.cellX = 48;
    s.cellY = 448;
    const GameObject& p = Player();
    AimAt(s.x, s.y, I16(p.x + 8), I16(p.y - 48 + RandomBelow(99)), 2.0, s.params);
}

void UpdateRainShot(GameObject& s) {
    StepAimed(s, true);  // its vertical steps turn downward for good
    if (OffScreen(s)) s.group = kDeadGroup;
}

void InitRainPod(GameObject& p) {
    p.group = kGroupOverlay;
    p.cellX = 48;
    p.cellY = 448;
    p.hitX = p.hitY = 1;
    p.hitWidth = p.hitHeight = 14;
}

void UpdateRainPod(GameObject& p) {
    Blink(p);
    const int t = p.params[kShotTimer];
    // One shot every 15 frames from frame 30, 1 + bossPhase in all.
    if (t >= 30 && t % 15 == 0) {
        if (t == 30 + 15 * bossPhase) p.group = kDeadGroup;
        CreateObject(kKindRainShot, p.x, p.y, 16, 16);
    }
    p.params[kShotTimer] += 1;
}

void InitFireSeed(GameObject& s) {
    s.group = kGroupOverlay;
    s.cellX = s.params[kSeedBecomes] == kSeedFallingFlame ? 104 : 128;
    s.cellY = 432;
}

void UpdateFireSeed(GameObject& s) {
    Blink(s);
    if (s.params[kShotTimer] == 90 - 14 * s.params[kSeedBecomes]) {
        s.group = kDeadGroup;
        PlaySE(soundEffects[kSeFlame]);
        CreateObject(static_cast<int8_t>(kKindFallingFlame + s.params[kSeedBecomes]), s.x, s.y, 24,
                     24);
    }
    s.params[kShotTimer] += 1;
}

void InitFallingFlame(GameObject& f) {
    f.group = kGroupEnemyShot;
    f.power = 4;
    f.cellX = 64;
    f.cellY = 432;
    f.hitX = 2;
    f.hitY = 8;
    f.hitWidth = 20;
    f.hitHeight = 14;
}

void UpdateFallingFlame(GameObject& f) {
    f.MoveWithScroll(0, 6);
    // Any tile stops it, solid or not.
    if (GetMapTile(I16(f.x + 12), I16(f.y + 16)) != 0) {
        f.group = kDeadGroup;
        CreateObject(kKindGroundFlame, I16(f.x + 4), I16(f.y - 4), 16, 24, 0, -4);
        CreateObject(kKindGroundFlame, I16(f.x + 4), I16(f.y - 4), 16, 24, 0, 4);
    }
}

void InitGroundFlame(GameObject& f) {
    f.group = kGroupEnemyShot;
    f.power = 3;
    f.cellX = 88;
    f.cellY = 432;
    if (f.params[kGroundFlameSpeed] < 0) f.facing = 1;
}

void UpdateGroundFlame(GameObject& f) {
    f.MoveWithScroll(I16(f.params[kGroundFlameSpeed]), 0);
    if (f.x > 320 || f.x + f.width < 0) f.group = kDeadGroup;
}

void InitFlameColumn(GameObject& c) {
    c.group = kGroupEnemyShot;
    c.power = 10;
    c.cellX = 96;
    c.cellY = 376;
    c.y = I16(c.y + 10);
}

void UpdateFlameColumn(GameObject& c) {
    c.MoveWithScroll(0, 0);
    if (c.height < 48) {
        // It grows downward from where it started, then falls.
        c.cellY = I16(c.cellY - 6);
        c.height = I16(c.height + 6);
        c.hitHeight = I16(c.hitHeight + 5);
    } else {
        c.y = I16(c.y + 6);
    }
    // Breakable floor (codes above 60) goes while the boss has hits left.
    const int probeY = c.y + c.height - 8;
    const int probeX[2] = {c.x + 6, c.x + 18};
    const int blastX[2] = {c.x + 1, c.x + 18};
    for (int k = 0; k < 2; ++k) {
        if (GetMapTile(I16(probeX[k]), I16(probeY)) > 60 && bossHp > 0) {
            SetMapTile(FloorDiv(scrollY + probeY, kTileSize),
                       FloorDiv(scrollX + probeX[k], kTileSize), 0);
            CreateObject(kKindExplosion, I16(blastX[k]), I16(probeY), 1, 1, 0, 2);
        }
    }
    if (c.y > 240) c.group = kDeadGroup;
}

void InitFinalBossSpark(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.power = 3;
    s.cellX = 144;
    s.hitX = s.hitY = 2;
    s.hitWidth = s.hitHeight = 12;
}

void UpdateFinalBossSpark(GameObject& s) {
    const int age = s.params[kSparkAge];
    if (age < 36) {
        s.MoveWithScroll(I16(s.params[kSparkMoveX]),
                         I16(s.params[kSparkMoveY]));  // flies out diagonally
    } else if (age < 60) {
        s.MoveWithScroll(0, 0);  // hangs still
    } else {
        if (age == 60) {
            const GameObject& p = Player();
            AimAt(s.x, s.y, I16(p.x + 8), I16(p.y + 16), 2.0, s.params);
        }
        StepAimed(s, true);
        if (OffScreen(s) && age > 120) s.group = kDeadGroup;
    }
    s.cellY = I16(368 + 16 * ((age / 4) % 2));
    s.params[kSparkAge] += 1;
}

}  // namespace morvane
