// The third boss: a water monster that swims under the water line showing
// its fin, dives, and comes up to leap at the player, spit arcs of shots or
// blow bubbles that zig-zag towards the player. Its own picture.
#include "kinds/Boss3.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/BossDying.h"
#include "kinds/SignOf.h"
#include "kinds/Water.h"
#include "kit/DxLib.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "scenes/Music.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

enum { kState = 0, kTimer = 1, kMoveX = 2, kMoveY = 3, kTargetX = 4, kHitsLeft = 8, kContact = 9 };
enum { kSwim = 0, kChoose = 1, kDive = 2, kLeap = 3, kSpit = 4, kBubble = 5, kDying = 6 };

constexpr int kDyingFrames = 122;

void Splash(GameObject& b, int dy) {
    PlaySE(soundEffects[kSeWater]);
    for (int i = 0; i < 10; ++i) {
        CreateObject(kKindWaterDrop, I16(b.x + 12 + 8 * i), kWaterLine - 6, 8, 8, 0, 0, dy);
    }
}

void Swim(GameObject& b) {
    b.group = kGroupOverlay;  // no contact under the water
    b.cellX = 96;
    b.cellY = 80;
    if (b.height < 16) {
        b.y = I16(b.y - 1);  // the fin rises
        b.height = I16(b.height + 1);
        return;
    }
    if (b.params[kTimer] % 3 != 0) return;
    // Accelerates towards the target, overshoots it and stops where its
    // speed has come back to 0.
    const int towards = SignOf(b.x + 52 - b.params[kTargetX]);
    b.params[kMoveX] -= towards;
    if (b.params[kMoveX] > 8 || b.params[kMoveX] < -8) {
        b.params[kMoveX] += towards;
    } else if (b.params[kMoveX] == 0) {
        b.params[kState] = kChoose;
    }
    b.facing = b.params[kMoveX] > 0 ? 0 : 1;
}

void Choose(GameObject& b) {
    if (RandomBelow(2) != 0) {
        // A new target at least 40 pixels from the centre.
        do {
            b.params[kTargetX] = RandomBelow(100) + 110;
        } while (b.params[kTargetX] > b.x + 14 && b.params[kTargetX] < b.x + 94);
        b.params[kState] = kSwim;
    } else {
        b.params[kState] = kDive;
    }
}

void Dive(GameObject& b, const GameObject& p) {
    if (b.height > 0) {
        b.y = I16(b.y + 1);
        b.height = I16(b.height - 1);
        return;
    }
    b.group = kGroupEnemy;
    b.facing = b.x + 52 > 160 ? 1 : 0;
    b.params[kTimer] = 0;
    const int centre = b.x + 54;
    if (centre > p.x - 64 && centre < p.x + 96) {
        b.params[kState] = kLeap;
        Splash(b, -5);
    } else if (centre < 64 || centre > 256) {
        b.params[kState] = kSpit;
    } else {
        b.params[kState] = kBubble;
    }
}

void Leap(GameObject& b) {
    b.cellX = 0;
    b.cellY = 0;
    if (b.params[kTimer] % 3 == 1) b.params[kMoveY] = b.params[kTimer] / 2 - 14;
    b.height = I16(kWaterLine - b.y);
    if (b.height > 139) b.height = 139;
    if (b.height <= 0 && b.params[kTimer] > 4) {
        b.y = kWaterLine;
        b.height = 0;
        b.params[kState] = kSwim;
        b.params[kMoveY] = 0;
        Splash(b, -2);
    }
}

// Back under the water, four pixels a frame.
void Sink(GameObject& b) {
    b.height = I16(b.height - 4);
    b.y = I16(b.y + 4);
    if (b.height <= 0) {
        b.y = kWaterLine;
        b.height = 0;
        b.params[kState] = kSwim;
    }
}

void Spit(GameObject& b) {
    b.cellX = 104;
    b.cellY = 0;
    const int t = b.params[kTimer];
    if (b.height < 76 && t < 30) {
        b.height = I16(b.height + 4);
        b.y = I16(b.y - 4);
    } else if (b.group != kDeadGroup && (t == 30 || t == 60)) {
        PlaySE(soundEffects[kSeBubble]);
        const int d = 1 - 2 * b.facing;
        for (int k = 1; k <= 4; ++k) {
            CreateObject(kKindBoss3Spit, I16(b.x + 72 - 56 * b.facing), I16(b.y + 16), 16, 16, 0, 0,
                         d * 2 * k);
        }
    } else if (t > 90) {
        Sink(b);
    }
}

void Bubble(GameObject& b) {
    b.cellX = 0;
    b.cellY = 0;
    const int t = b.params[kTimer];
    if (b.height < 70 && t < 30) {
        b.height = I16(b.height + 4);
        b.y = I16(b.y - 4);
    } else if (t > 90) {
        Sink(b);
    } else if (b.group != kDeadGroup && t % 12 == 0) {
        PlaySE(soundEffects[kSeBubble]);
        CreateObject(kKindBoss3Bubble, I16(b.x + 44), I16(b.y + 16), 16, 16);
    }
}

void Die(GameObject& b) {
    b.params[kMoveX] = b.params[kMoveY] = 0;
    if (frameCounter % 3 == 0) {
        // Unlike the other bosses' bursts, the width offset is drawn first.
        b.group = kGroupZone;  // not drawn in this frame
        const int dx = RandomBelow(static_cast<uint16_t>(b.width));
        const int dy = RandomBelow(static_cast<uint16_t>(b.height));
        CreateObject(kKindExplosion, I16(b.x + dx), I16(b.y + dy), 1, 1, 0, 2);
    } else {
        b.group = kGroupOverlay;  // drawn, harmless
    }
    if (b.params[kTimer] >= kDyingFrames) LeaveStageGoal(b, 64);
}

}  // namespace

void InitBoss3(GameObject& b) {
    b.group = kGroupEnemy;
    b.hp = 30;
    b.power = 4;
    b.facing = 1;
    b.params[kHitsLeft] = 30;
    b.params[kTargetX] = 160;
    b.params[kContact] = kContactRecord;
    b.graph = LoadGraph(kBoss3Picture, 0);
    PlayMusic(kTuneBoss);
}

void UpdateBoss3(GameObject& b) {
    // Discarded by a stage change: its states would give it a group again.
    if (b.group == kDeadGroup) return;
    const GameObject& p = Player();
    bossHp = static_cast<int8_t>(b.params[kHitsLeft]);
    if (b.params[kContact] > 0 && p.hp > 0) {
        PlaySE(soundEffects[kSeHit]);
        const int attack = b.params[kContact];
        b.params[kHitsLeft] -= (attack == 5 || attack == 6) ? 2 : 1;
    }
    b.params[kContact] = kContactRecord;
    if (b.params[kHitsLeft] <= 0 && b.params[kState] != kDying) {
        b.power = 0;
        b.params[kTimer] = 0;
        b.params[kState] = kDying;
        // Everything but the player and the held weapon goes; the dying
        // state below gives the boss its group back.
        DiscardObjectsFrom(2);
    }
    b.MoveWithScroll(I16(b.params[kMoveX]), I16(b.params[kMoveY]));
    switch (b.params[kState]) {
        case kSwim: Swim(b); break;
        case kChoose: Choose(b); break;
        case kDive: Dive(b, p); break;
        case kLeap: Leap(b); break;
        case kSpit: Spit(b); break;
        case kBubble: Bubble(b); break;
        case kDying: Die(b); break;
        default: break;
    }
    b.hitX = 24;
    b.hitY = 0;
    b.hitWidth = 56;
    b.hitHeight = 112;
    b.params[kTimer] += 1;
}

void InitBoss3Spit(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.power = 3;
    s.cellX = 304;
    s.cellY = 312;
    s.params[3] = -7;
}

void UpdateBoss3Spit(GameObject& s) {
    s.MoveWithScroll(I16(s.params[2]), I16(s.params[3]));
    s.params[3] += s.params[1] % 2;
    s.params[1] += 1;
    if (s.y > 240) s.group = kDeadGroup;
}

void InitBoss3Bubble(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.power = 3;
    s.cellX = 304;
    s.cellY = 328;
}

void UpdateBoss3Bubble(GameObject& s) {
    s.MoveWithScroll(I16(s.params[2]), I16(s.params[3]));
    const GameObject& p = Player();
    if (s.params[0] == 0) {
        s.params[3] = -2;  // rises
        if (s.y < p.y) {
            s.params[0] = 1;
            const int side = SignOf(p.x + 24 - s.x);
            s.params[2] = side == 0 ? 2 : 2 * side;
            if (roundNumber > 1) s.params[2] *= 2;
        }
    }
    if (s.params[0] == 1 && s.params[1] % 16 == 0) s.params[3] = -s.params[3];
    s.params[1] += 1;
    if (s.x < -16 || s.x > 320) s.group = kDeadGroup;
}

}  // namespace morvane
