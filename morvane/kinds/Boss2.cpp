// The second boss's head: it lunges along the floor, rises on its neck,
// sways between fixed heights spitting fireballs, and now and then lowers
// itself to lunge again. It takes the hits; its body plays the death.
#include "kinds/Boss2.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kit/DxLib.h"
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

enum {
    kState = 0,
    kTimer = 1,
    kSpeed = 2,
    kStep = 3,
    kTarget = 4,
    kOffset = 5,
    kLife = 8,
    kContact = 9
};
enum { kMouth = 0, kLunge = 1, kRaise = 2, kSway = 3, kSpitFire = 4, kLower = 5, kDefeated = 6 };

constexpr int kHomeArea = 2;
constexpr int kScoreArea = 6;    // where its defeat pays its score at once
constexpr int kAwayOffset = 25;  // the whole arrangement sits further right elsewhere
constexpr int kLungeY = 162;

// Head position of each neck height step from 2 up (steps 0 and 1 leave it).
struct StepPos {
    int16_t x, y;
};
constexpr StepPos kStepPos[8] = {{0, 0},     {0, 0},     {88, 158}, {111, 145},
                                 {134, 130}, {146, 101}, {156, 85}, {165, 84}};

void Mouth(GameObject& h) {
    switch (h.params[kTimer]) {
        case 1:
        case 32: h.cellX = 0; break;
        case 8:
        case 24: h.cellX = 34; break;
        case 16: h.cellX = 68; break;
        case 40:
            h.params[kState] = h.params[kTarget];
            h.params[kTimer] = 0;
            break;
        default: break;
    }
}

void Lunge(GameObject& h) {
    int32_t& speed = h.params[kSpeed];
    if (speed < 0 && h.x < h.params[kOffset]) {
        speed = 2;  // back
    } else if (speed > 0 && h.x > 90 + h.params[kOffset]) {
        speed = 0;
        h.params[kStep] = 2;
        h.params[kState] = kRaise;
        h.params[kTimer] = 0;
    } else if (speed != 2) {
        speed = -6;
    }
}

void Raise(GameObject& h) {
    if (h.params[kStep] < 5 && h.params[kTimer] % 4 == 0) h.params[kStep] += 1;
    if (h.params[kStep] >= 5) {
        h.params[kState] = kSway;
        h.params[kTimer] = 0;
    }
}

void Sway(GameObject& h) {
    int32_t& step = h.params[kStep];
    int32_t& target = h.params[kTarget];
    if (h.params[kTimer] == 1) {
        target = RandomBelow(6) + 2;
    } else if (h.params[kTimer] % 6 == 0) {
        if (step == target) {
            if (target >= 6 && RandomBelow(3) == 0) {
                target = kLower;  // the mouth animation leads to lowering
                h.params[kState] = kMouth;
            } else {
                h.params[kState] = kSpitFire;
            }
            h.params[kTimer] = 0;
        } else {
            step += step < target ? 1 : -1;
        }
    }
}

void SpitFire(GameObject& h) {
    const bool second = RandomBelow(2) == 1;
    const int t = h.params[kTimer];
    if (t == 20 || (t == 28 && roundNumber > 1 && second)) {
        CreateObject(kKindBoss2Fireball, I16(h.x + 4), I16(h.y + 25), 12, 13);
    } else if (t >= 30) {
        h.params[kState] = kSway;
        h.params[kTimer] = 0;
    }
}

void Lower(GameObject& h) {
    if (h.params[kStep] > 3 && h.params[kTimer] % 2 == 0) h.params[kStep] -= 1;
    if (h.params[kStep] <= 3) {
        h.params[kState] = kLunge;
        h.params[kStep] = 1;
        h.y = kLungeY;
        h.params[kTimer] = 0;
    }
}

}  // namespace

void InitBoss2(GameObject& h) {
    const bool home = GetStageArea() == kHomeArea;
    h.group = kGroupEnemy;
    h.hp = home ? 30 : 24;
    h.power = 4;
    h.hitX = 4;
    h.hitWidth = 25;
    h.params[kLife] = h.hp;
    h.graph = LoadGraph(kBoss2Picture, 0);
    h.params[kTarget] = kLunge;  // the state after the first mouth animation
    h.params[kContact] = kContactRecord;
    bossPhase = 0;
    if (home) {
        PlayMusic(kTuneBoss);
    } else {
        h.params[kOffset] = kAwayOffset;
    }
}

void UpdateBoss2(GameObject& h) {
    if (h.group == kDeadGroup) return;  // discarded by a stage change
    const bool home = GetStageArea() == kHomeArea;
    if (h.params[kTimer] == 0) {
        if (home) {
            CreateObject(kKindBoss2Body, I16(h.x - 13), I16(h.y - 16), 140, 70, 0, 0, 0, 0, 0,
                         h.graph);
        }
        CreateObject(kKindBoss2Neck, 0, 0, 0, 0, 0, 0, 0, 0, ObjectRef(&h), h.graph);
        if (home) CreateObject(kKindBoss2Hazard, 168, 184, 96, 8, 0, 3, kContactReflect);
    }
    // Copied before this frame's hit: the bar runs one update late.
    if (home) bossHp = static_cast<int8_t>(h.params[kLife]);
    if (h.params[kContact] > 0 && Player().hp > 0) {
        PlaySE(soundEffects[kSeHit]);
        h.params[kLife] -= h.params[kContact] == 1 ? 2 : 1;
    }
    h.params[kContact] = kContactRecord;
    if (h.params[kLife] <= 0 && h.params[kState] != kDefeated) {
        // Hidden and harmless; it stays listed until the stage changes.
        h.params[kState] = kDefeated;
        h.group = kGroupZone;
        bossPhase = 1;
        if (GetStageArea() == kScoreArea) score[1] = static_cast<uint8_t>(score[1] + h.score);
        CreateObject(kKindExplosion, I16(h.x + h.width / 2), I16(h.y + h.height / 2), 1, 1, 0,
                     kGroupEnemy);
    }
    h.MoveWithScroll(I16(h.params[kSpeed]), 0);
    switch (h.params[kState]) {
        case kMouth: Mouth(h); break;
        case kLunge: Lunge(h); break;
        case kRaise: Raise(h); break;
        case kSway: Sway(h); break;
        case kSpitFire: SpitFire(h); break;
        case kLower: Lower(h); break;
        default: break;
    }
    const int step = h.params[kStep];
    if (step >= 2 && step <= 7) {
        h.x = I16(kStepPos[step].x + h.params[kOffset]);
        h.y = kStepPos[step].y;
    }
    h.params[kTimer] += 1;
}

}  // namespace morvane
