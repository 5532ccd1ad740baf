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
    switch (h.params[kBoss2Timer]) {
        case 1:
        case 32: h.cellX = 0; break;
        case 8:
        case 24: h.cellX = 34; break;
        case 16: h.cellX = 68; break;
        case 40:
            h.params[kBoss2State] = h.params[kBoss2Target];
            h.params[kBoss2Timer] = 0;
            break;
        default: break;
    }
}

void Lunge(GameObject& h) {
    int32_t& speed = h.params[kBoss2Speed];
    if (speed < 0 && h.x < h.params[kBoss2Offset]) {
        speed = 2;  // back
    } else if (speed > 0 && h.x > 90 + h.params[kBoss2Offset]) {
        speed = 0;
        h.params[kBoss2Step] = 2;
        h.params[kBoss2State] = kBoss2Raise;
        h.params[kBoss2Timer] = 0;
    } else if (speed != 2) {
        speed = -6;
    }
}

void Raise(GameObject& h) {
    if (h.params[kBoss2Step] < 5 && h.params[kBoss2Timer] % 4 == 0) h.params[kBoss2Step] += 1;
    if (h.params[kBoss2Step] >= 5) {
        h.params[kBoss2State] = kBoss2Sway;
        h.params[kBoss2Timer] = 0;
    }
}

void Sway(GameObject& h) {
    int32_t& step = h.params[kBoss2Step];
    int32_t& target = h.params[kBoss2Target];
    if (h.params[kBoss2Timer] == 1) {
        target = RandomBelow(6) + 2;
    } else if (h.params[kBoss2Timer] % 6 == 0) {
        if (step == target) {
            if (target >= 6 && RandomBelow(3) == 0) {
                target = kBoss2Lower;  // the mouth animation leads to lowering
                h.params[kBoss2State] = kBoss2Mouth;
            } else {
                h.params[kBoss2State] = kBoss2SpitFire;
            }
            h.params[kBoss2Timer] = 0;
        } else {
            step += step < target ? 1 : -1;
        }
    }
}

void SpitFire(GameObject& h) {
    const bool second = RandomBelow(2) == 1;
    const int t = h.params[kBoss2Timer];
    if (t == 20 || (t == 28 && roundNumber > 1 && second)) {
        CreateObject(kKindBoss2Fireball, I16(h.x + 4), I16(h.y + 25), 12, 13);
    } else if (t >= 30) {
        h.params[kBoss2State] = kBoss2Sway;
        h.params[kBoss2Timer] = 0;
    }
}

void Lower(GameObject& h) {
    if (h.params[kBoss2Step] > 3 && h.params[kBoss2Timer] % 2 == 0) h.params[kBoss2Step] -= 1;
    if (h.params[kBoss2Step] <= 3) {
        h.params[kBoss2State] = kBoss2Lunge;
        h.params[kBoss2Step] = 1;
        h.y = kLungeY;
        h.params[kBoss2Timer] = 0;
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
    h.params[kBoss2Life] = h.hp;
    h.graph = LoadGraph(kBoss2Picture, 0);
    h.params[kBoss2Target] = kBoss2Lunge;  // the state after the first mouth animation
    h.params[kSlotContact] = kContactRecord;
    bossPhase = 0;
    if (home) {
        PlayMusic(kTuneBoss);
    } else {
        h.params[kBoss2Offset] = kAwayOffset;
    }
}

void UpdateBoss2(GameObject& h) {
    if (h.group == kDeadGroup) return;  // discarded by a stage change
    const bool home = GetStageArea() == kHomeArea;
    if (h.params[kBoss2Timer] == 0) {
        if (home) {
            CreateObject(kKindBoss2Body, I16(h.x - 13), I16(h.y - 16), 140, 70, 0, 0, 0, 0, 0,
                         h.graph);
        }
        CreateObject(kKindBoss2Neck, 0, 0, 0, 0, 0, 0, 0, 0, ObjectRef(&h), h.graph);
        if (home) CreateObject(kKindBoss2Hazard, 168, 184, 96, 8, 0, 3, kContactReflect);
    }
    // Copied before this frame's hit: the bar runs one update late.
    if (home) bossHp = static_cast<int8_t>(h.params[kBoss2Life]);
    if (h.params[kSlotContact] > 0 && Player().hp > 0) {
        PlaySE(soundEffects[kSeHit]);
        h.params[kBoss2Life] -= h.params[kSlotContact] == kKindSlash ? 2 : 1;
    }
    h.params[kSlotContact] = kContactRecord;
    if (h.params[kBoss2Life] <= 0 && h.params[kBoss2State] != kBoss2Defeated) {
        // Hidden and harmless; it stays listed until the stage changes.
        h.params[kBoss2State] = kBoss2Defeated;
        h.group = kGroupZone;
        bossPhase = 1;
        if (GetStageArea() == kScoreArea) score[1] = static_cast<uint8_t>(score[1] + h.score);
        CreateObject(kKindExplosion, I16(h.x + h.width / 2), I16(h.y + h.height / 2), 1, 1, 0,
                     kGroupEnemy);
    }
    h.MoveWithScroll(I16(h.params[kBoss2Speed]), 0);
    switch (h.params[kBoss2State]) {
        case kBoss2Mouth: Mouth(h); break;
        case kBoss2Lunge: Lunge(h); break;
        case kBoss2Raise: Raise(h); break;
        case kBoss2Sway: Sway(h); break;
        case kBoss2SpitFire: SpitFire(h); break;
        case kBoss2Lower: Lower(h); break;
        default: break;
    }
    const int step = h.params[kBoss2Step];
    if (step >= 2 && step <= 7) {
        h.x = I16(kStepPos[step].x + h.params[kBoss2Offset]);
        h.y = kStepPos[step].y;
    }
    h.params[kBoss2Timer] += 1;
}

}  // namespace morvane
