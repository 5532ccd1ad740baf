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

// Shared parameter slots.
enum { kState = 0, kTimer = 1, kHitsLeft = 8, kContact = 9 };
// FinalFlash's colour, fill flag and counter; the body's motion.
enum { kRed = 1, kGreen = 2, kBlue = 3, kFilled = 4, kFlashTimer = 5 };
enum { kMoveX = 3, kMoveY = 4, kKeptX = 5, kKeptY = 6, kBeat = 7 };
enum { kWaiting = 0, kDescending = 1, kWaking = 2, kRoaming = 3, kAttacking = 4, kDying = 6 };

bool PlayerAlive() { return Player().hp > 0; }

void SetColour(GameObject& o, int level) {
    o.params[kRed] = o.params[kGreen] = o.params[kBlue] = level;
}

// Attacks recorded by the contact word cost one hit each, whatever struck.
bool TakeRecordedHit(GameObject& o) {
    const bool hit = o.params[kContact] > 0 && PlayerAlive();
    if (hit) {
        PlaySE(soundEffects[kSeHit]);
        o.params[kHitsLeft] -= 1;
    }
    o.params[kContact] = kContactRecord;
    return hit;
}

}  // namespace

void InitFinalFlash(GameObject& f) {
    f.group = kGroupColourBox;
    SetColour(f, 0);
    f.params[kFilled] = 1;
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
    const int t = f.params[kTimer];
    // It spits while one hand is left, and in round 2 from the start.
    if (t % 245 == 20 && (bossPhase == 1 || roundNumber > 1) && PlayerAlive()) {
        CreateObject(kKindFireSeed, I16(f.x + 67), I16(f.y + 71), 24, 19, kSeedFallingFlame);
    } else if (bossPhase > 1) {
        if (bossPhase == 2) {
            f.params[kTimer] = 0;
            bossPhase = 3;
            CreateObject(kKindFinalBoss, I16(f.x + 37), f.y, 88, 112);
        }
        f.group = f.params[kTimer] % 4 < 2 ? kGroupZone : kGroupBackground;
        if (f.params[kTimer] == 150) {
            f.group = kDeadGroup;
            bossPhase = 4;
            if (PlayerAlive()) PlayMusic(kTuneBoss2);
        }
    }
    f.params[kTimer] += 1;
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
    h.params[kHitsLeft] = 15;
    h.params[kContact] = kContactRecord;
    h.graph = LoadGraph(kFinalHandPicture, 0);
}

void UpdateFinalBossHand(GameObject& h) {
    if (h.group == kDeadGroup) return;  // discarded: its death throes would keep it
    if (TakeRecordedHit(h)) bossHp = static_cast<int8_t>(bossHp - 1);
    if (h.params[kHitsLeft] <= 0 && h.params[kState] != kDying) {
        h.power = 0;
        h.params[kState] = kDying;
        h.params[kTimer] = 0;
        bossPhase += 1;
    }
    h.MoveWithScroll(0, 0);
    if (h.params[kState] == 0) {
        // The left hand throws at 45, the right one at 15 of every 60 frames.
        if (h.params[kTimer] % 60 == 30 + 15 * SignOf(160 - h.x) && PlayerAlive()) {
            const int8_t pod = static_cast<int8_t>(kKindBurstPod + 2 * RandomBelow(2));
            CreateObject(pod, I16(h.x + 24 + 28 * ((h.facing + 1) % 2)), I16(h.y + 30), 16, 16);
        }
    } else if (h.params[kState] == kDying) {
        FlickerAndBurst(h);
        // Out of group 2 by now, so it leaves no drop and no score.
        if (h.params[kTimer] >= kHandDyingFrames) h.hp = 0;
    }
    h.params[kTimer] += 1;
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
    b.params[kHitsLeft] = 30;
    b.params[kContact] = kContactRecord;
    b.params[kBeat] = 0;
    b.graph = LoadGraph(kFinalBossPicture, 0);
}

namespace {

void Descend(GameObject& b) {
    b.params[kMoveY] = b.params[kTimer] % 4 == 0 ? 1 : 0;
    if (b.y >= 48) {
        b.params[kMoveY] = 0;
        b.params[kState] = kWaking;
        b.params[kTimer] = 0;
        CreateObject(kKindFinalBossEye, I16(b.x + 38), I16(b.y + 20), 8, 24);
    }
}

void Wake(GameObject& b) {
    if (bossPhase != 5) return;
    b.cellY = 112;
    if (b.params[kTimer] == 80) {
        b.group = kGroupEnemy;
        b.params[kState] = kRoaming;
        // It sets off away from the player's half.
        b.params[kMoveX] = Player().x + 16 < 160 ? 2 : -2;
    }
}

void Roam(GameObject& b) {
    if (b.x + 24 < 0) b.params[kMoveX] = 2;
    if (b.x + b.width - 28 > 320) b.params[kMoveX] = -2;
    const bool onBeat = b.params[kTimer] % 6 == b.params[kBeat];
    if (onBeat) b.params[kMoveY] += b.y > 80 ? -1 : 1;  // a slow wave about y 80
    const int draw = RandomBelow(6);
    if ((b.x + 26) % 16 == 0 && onBeat && (draw == 1 || b.params[kTimer] > 150)) {
        b.params[kTimer] = 0;
        b.params[kState] = kAttacking;
        b.params[kKeptX] = b.params[kMoveX];
        b.params[kKeptY] = b.params[kMoveY];
        b.params[kMoveX] = b.params[kMoveY] = 0;
    }
}

void Attack(GameObject& b) {
    const int t = b.params[kTimer];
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
        b.params[kState] = kRoaming;
        b.params[kTimer] = b.params[kBeat];
        b.params[kMoveX] = b.params[kKeptX];
        b.params[kMoveY] = b.params[kKeptY];
    }
}

void Die(GameObject& b) {
    FlickerAndBurst(b);
    if (b.params[kTimer] >= kFinalBossDyingFrames) {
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
        bossHp = static_cast<int8_t>(b.params[kHitsLeft]);
        TakeRecordedHit(b);
        if (b.params[kHitsLeft] <= 0 && b.params[kState] != kDying) {
            b.power = 0;
            b.params[kTimer] = 0;
            b.params[kState] = kDying;
            b.params[kMoveX] = b.params[kMoveY] = 0;
            // Everything else goes; Die gives the body its group back below.
            DiscardObjectsFrom(2);
            for (int i = 0; i < kArenaWidth; ++i) {
                SetMapTileAt(kArenaRow13 + i, 68);
                SetMapTileAt(kArenaRow14 + i, 67);
            }
        }
    }
    b.MoveWithScroll(I16(b.params[kMoveX]), I16(b.params[kMoveY]));
    if (bossPhase == 4 && b.params[kState] == kWaiting) b.params[kState] = kDescending;
    switch (b.params[kState]) {
        case kDescending: Descend(b); break;
        case kWaking: Wake(b); break;
        case kRoaming: Roam(b); break;
        case kAttacking: Attack(b); break;
        case kDying: Die(b); break;
        default: break;
    }
    b.params[kTimer] += 1;
}

void InitFinalBossEye(GameObject& e) {
    e.group = kGroupEffect;
    e.cellX = 304;
    e.cellY = 344;
}

void UpdateFinalBossEye(GameObject& e) {
    if (e.group == kDeadGroup) return;  // discarded: it must not wake the body
    e.MoveWithScroll(0, 0);
    if (e.params[kTimer] == 10) e.cellX = 312;  // open
    if (e.params[kTimer] == 20) {
        bossPhase = 5;
        e.group = kDeadGroup;
    }
    e.params[kTimer] += 1;
}

}  // namespace morvane
