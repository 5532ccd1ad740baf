// The final boss's big pieces: the flashing black screen that opens the
// event, the face, its two hands, the body and the eye that wakes it.
// bossPhase carries the event: 0 both hands, 1 and 2 after each hand's
// death, 3 while the face fades, 4 once it is gone, 5 from the eye's opening.

#include "kinds/FinalBoss.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/BossDying.h"
#include "kinds/FinalShots.h"
#include "kinds/SignOf.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"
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

bool PlayerAlive() { return Player().hp > 0; }

void SetColour(GameObject& o, int level) {
    o.params[kSlotBoxRed] = o.params[kSlotBoxGreen] = o.params[kSlotBoxBlue] = level;
}

// Attacks recorded by the contact word cost one hit each, whatever struck.
bool TakeRecordedHit(GameObject& o) {
    const bool hit = o.params[kSlotContact] > 0 && PlayerAlive();
    if (hit) {
        PlaySE(soundEffects[kSeHit]);
        o.params[kFinalHitsLeft] -= 1;
    }
    o.params[kSlotContact] = kContactRecord;
    return hit;
}

}  // namespace

void InitFinalFlash(GameObject& f) {
    f.group = kGroupColourBox;
    SetColour(f, 0);
    f.params[kSlotBoxFilled] = 1;
    pxtone_Tune_Stop();
}

void UpdateFinalFlash(GameObject& f) {
    if (f.group == kDeadGroup) return;  // discarded: it must not bring the boss
    f.MoveWithScroll(0, 0);
    const int t = f.params[kFlashTimer];
    if (t > 60) {
        if (t % 12 == 0) {
            SetColour(f, 255);
            PlaySE(soundEffects[kSeFlash]);
        } else if (t % 6 == 0) {
            SetColour(f, 0);
        }
    }
    if (t > kFinalFlashFrames) {
        f.group = kDeadGroup;
        bossPhase = 0;
        CreateObject(kKindFinalBossFace, 81, 2, 158, 184);
        CreateObject(kKindFinalBossHand, 9, 73, 95, 99);
        CreateObject(kKindFinalBossHand, 216, 73, 95, 99);
    }
    f.params[kFlashTimer] += 1;
}

void InitFinalBossFace(GameObject& f) {
    f.group = kGroupBackground;
    bossHp = 30;
    f.graph = LoadGraph(kFinalBossPicture, 0);
    PlayMusic(kTuneBoss);
    PlaySE(soundEffects[kSeGvoice]);
}

void UpdateFinalBossFace(GameObject& f) {
    if (f.group == kDeadGroup) return;  // discarded: its blinking would keep it
    f.MoveWithScroll(0, 0);
    const int t = f.params[kFinalTimer];
    // It spits while one hand is left, and in round 2 from the start.
    if (t % 245 == 20 && (bossPhase == 1 || roundNumber > 1) && PlayerAlive()) {
        CreateObject(kKindFireSeed, I16(f.x + 67), I16(f.y + 71), 24, 19, kSeedFallingFlame);
    } else if (bossPhase > 1) {
        if (bossPhase == 2) {
            f.params[kFinalTimer] = 0;
            bossPhase = 3;
            CreateObject(kKindFinalBoss, I16(f.x + 37), f.y, 88, 112);
        }
        f.group = f.params[kFinalTimer] % 4 < 2 ? kGroupZone : kGroupBackground;
        if (f.params[kFinalTimer] == 150) {
            f.group = kDeadGroup;
            bossPhase = 4;
            if (PlayerAlive()) PlayMusic(kTuneBoss2);
        }
    }
    f.params[kFinalTimer] += 1;
}

void InitFinalBossHand(GameObject& h) {
    h.group = kGroupEnemy;
    h.hp = 15;
    h.power = 4;
    h.hitY = 16;
    h.hitWidth = 64;
    h.hitHeight = 22;
    if (h.x < 160) {
        h.facing = 1;
        h.hitX = 2;
    } else {
        h.facing = 0;
        h.hitX = 30;
    }
    h.params[kFinalHitsLeft] = 15;
    h.params[kSlotContact] = kContactRecord;
    h.graph = LoadGraph(kFinalHandPicture, 0);
}

void UpdateFinalBossHand(GameObject& h) {
    if (h.group == kDeadGroup) return;  // discarded: its death throes would keep it
    if (TakeRecordedHit(h)) bossHp = static_cast<int8_t>(bossHp - 1);
    if (h.params[kFinalHitsLeft] <= 0 && h.params[kFinalState] != kFinalDying) {
        h.power = 0;
        h.params[kFinalState] = kFinalDying;
        h.params[kFinalTimer] = 0;
        bossPhase += 1;
    }
    h.MoveWithScroll(0, 0);
    if (h.params[kFinalState] == 0) {
        // The left hand throws at 45, the right one at 15 of every 60 frames.
        if (h.params[kFinalTimer] % 60 == 30 + 15 * SignOf(160 - h.x) && PlayerAlive()) {
            const int8_t pod = static_cast<int8_t>(kKindBurstPod + 2 * RandomBelow(2));
            CreateObject(pod, I16(h.x + 24 + 28 * ((h.facing + 1) % 2)), I16(h.y + 30), 16, 16);
        }
    } else if (h.params[kFinalState] == kFinalDying) {
        FlickerAndBurst(h);
        // Out of group 2 by now, so it leaves no drop and no score.
        if (h.params[kFinalTimer] >= kHandDyingFrames) h.hp = 0;
    }
    h.params[kFinalTimer] += 1;
}

void InitFinalBoss(GameObject& b) {
    b.group = kGroupOverlay;
    b.hp = 30;
    b.power = 4;
    b.cellX = 160;
    b.hitX = 20;
    b.hitY = 16;
    b.hitWidth = 44;
    b.hitHeight = 64;
    b.params[kFinalHitsLeft] = 30;
    b.params[kSlotContact] = kContactRecord;
    b.params[kFinalBeat] = 0;
    b.graph = LoadGraph(kFinalBossPicture, 0);
}

namespace {

void Descend(GameObject& b) {
    b.params[kFinalMoveY] = b.params[kFinalTimer] % 4 == 0 ? 1 : 0;
    if (b.y >= 48) {
        b.params[kFinalMoveY] = 0;
        b.params[kFinalState] = kFinalWaking;
        b.params[kFinalTimer] = 0;
        CreateObject(kKindFinalBossEye, I16(b.x + 38), I16(b.y + 20), 8, 24);
    }
}

void Wake(GameObject& b) {
    if (bossPhase != 5) return;
    b.cellY = 112;
    if (b.params[kFinalTimer] == 80) {
        b.group = kGroupEnemy;
        b.params[kFinalState] = kFinalRoaming;
        // It sets off away from the player's half.
        b.params[kFinalMoveX] = Player().x + 16 < 160 ? 2 : -2;
    }
}

void Roam(GameObject& b) {
    if (b.x + 24 < 0) b.params[kFinalMoveX] = 2;
    if (b.x + b.width - 28 > 320) b.params[kFinalMoveX] = -2;
    const bool onBeat = b.params[kFinalTimer] % 6 == b.params[kFinalBeat];
    if (onBeat) b.params[kFinalMoveY] += b.y > 80 ? -1 : 1;  // a slow wave about y 80
    const int draw = RandomBelow(6);
    if ((b.x + 26) % 16 == 0 && onBeat && (draw == 1 || b.params[kFinalTimer] > 150)) {
        b.params[kFinalTimer] = 0;
        b.params[kFinalState] = kFinalAttacking;
        b.params[kFinalKeptX] = b.params[kFinalMoveX];
        b.params[kFinalKeptY] = b.params[kFinalMoveY];
        b.params[kFinalMoveX] = b.params[kFinalMoveY] = 0;
    }
}

void Attack(GameObject& b) {
    const int t = b.params[kFinalTimer];
    if (t == 5 && PlayerAlive()) {
        CreateObject(kKindFireSeed, I16(b.x + 30), I16(b.y + 71), 24, 19, kSeedFlameColumn);
    } else if ((t == 60 || (t == 90 && roundNumber > 1)) && PlayerAlive()) {
        PlaySE(soundEffects[kSeMball]);
        const int16_t sx = I16(b.x + 34), sy = I16(b.y + 24);
        CreateObject(kKindFinalBossSpark, sx, sy, 16, 16, 2, 2);
        CreateObject(kKindFinalBossSpark, sx, sy, 16, 16, -2, 2);
        CreateObject(kKindFinalBossSpark, sx, sy, 16, 16, -2, -2);
        CreateObject(kKindFinalBossSpark, sx, sy, 16, 16, 2, -2);
    } else if (t == 215) {
        b.params[kFinalState] = kFinalRoaming;
        b.params[kFinalTimer] = b.params[kFinalBeat];
        b.params[kFinalMoveX] = b.params[kFinalKeptX];
        b.params[kFinalMoveY] = b.params[kFinalKeptY];
    }
}

void Die(GameObject& b) {
    FlickerAndBurst(b);
    if (b.params[kFinalTimer] >= kFinalBossDyingFrames) {
        b.hp = 0;
        score[1] = static_cast<uint8_t>(score[1] + 2 * b.score);
        pxtone_Tune_Stop();
        PlaySE(soundEffects[kSeGvoice]);
        CreateObject(kKindEndingTrigger, 0, 184, 320, 192);
    }
}

// The arena's bottom two rows (a 20-tile-wide map) once the body falls.
constexpr int kArenaRow13 = 260, kArenaRow14 = 280, kArenaWidth = 20;

}  // namespace

void UpdateFinalBoss(GameObject& b) {
    if (b.group == kDeadGroup) return;  // discarded by a stage change
    if (bossPhase >= 5) {
        bossHp = static_cast<int8_t>(b.params[kFinalHitsLeft]);
        TakeRecordedHit(b);
        if (b.params[kFinalHitsLeft] <= 0 && b.params[kFinalState] != kFinalDying) {
            b.power = 0;
            b.params[kFinalTimer] = 0;
            b.params[kFinalState] = kFinalDying;
            b.params[kFinalMoveX] = b.params[kFinalMoveY] = 0;
            // Everything else goes; Die gives the body its group back below.
            DiscardObjectsFrom(2);
            for (int i = 0; i < kArenaWidth; ++i) {
                SetMapTileAt(kArenaRow13 + i, 68);
                SetMapTileAt(kArenaRow14 + i, 67);
            }
        }
    }
    b.MoveWithScroll(I16(b.params[kFinalMoveX]), I16(b.params[kFinalMoveY]));
    if (bossPhase == 4 && b.params[kFinalState] == kFinalWaiting)
        b.params[kFinalState] = kFinalDescending;
    switch (b.params[kFinalState]) {
        case kFinalDescending: Descend(b); break;
        case kFinalWaking: Wake(b); break;
        case kFinalRoaming: Roam(b); break;
        case kFinalAttacking: Attack(b); break;
        case kFinalDying: Die(b); break;
        default: break;
    }
    b.params[kFinalTimer] += 1;
}

void InitFinalBossEye(GameObject& e) {
    e.group = kGroupEffect;
    e.cellX = 304;
    e.cellY = 344;
}

void UpdateFinalBossEye(GameObject& e) {
    if (e.group == kDeadGroup) return;  // discarded: it must not wake the body
    e.MoveWithScroll(0, 0);
    if (e.params[kFinalTimer] == 10) e.cellX = 312;  // open
    if (e.params[kFinalTimer] == 20) {
        bossPhase = 5;
        e.group = kDeadGroup;
    }
    e.params[kFinalTimer] += 1;
}

}  // namespace morvane
