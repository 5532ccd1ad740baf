// The fourth boss: a phantom that fades in at a random place, bobs, and
// either fades out again, drops an orb that sheds shots, or throws four
// flames that bounce about the room. Its own picture.
#include "kinds/Boss4.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/BossDying.h"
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

constexpr int kDyingFrames = 122;

bool ShotGone(const GameObject& s) {
    return s.x > 336 || s.x < -23 || s.y > 256 || s.y < -23 ||
           s.params[kSlotContact] == kContactTouched;
}

void StandingPose(GameObject& b) {
    b.cellX = 0;
    b.cellY = 72;
    b.width = 88;
    b.height = 72;
}

void Appear(GameObject& b, const GameObject& p) {
    const int t = b.params[kBoss4Timer];
    if (t < 100) {
        b.group = kGroupZone;
    } else if (t < 180) {
        b.group = t % 3 == 0 ? kGroupZone : kGroupOverlay;  // flickers in, no contact
    } else {
        b.group = kGroupEnemy;
    }
    if (t == 2) {
        b.x = I16(RandomBelow(200) + 16);
        b.y = I16(RandomBelow(56) + 32);
    }
    if (t == 230) {
        // 1 to 4, where 4 stands for the orb: the orb comes twice as often.
        int next = RandomBelow(4) + 1;
        if (next == 4) next = kBoss4Orb;
        b.params[kBoss4State] = next;
        b.params[kBoss4Timer] = 0;
        b.params[kBoss4MoveY] = 0;
    }
    b.facing = b.x + 28 > p.x ? 1 : 0;
    StandingPose(b);
}

void Vanish(GameObject& b) {
    b.group = b.params[kBoss4Timer] % 3 == 0 ? kGroupZone : kGroupOverlay;
    if (b.params[kBoss4Timer] == 58) {
        b.params[kBoss4Timer] = 0;
        b.params[kBoss4State] = kBoss4Appear;
    }
    StandingPose(b);
}

void Orb(GameObject& b) {
    b.cellY = 0;
    if (b.params[kBoss4Timer] == 30) {
        CreateObject(kKindBoss4Orb, I16(b.x + 4 + 68 * ((b.facing + 1) % 2)), I16(b.y + 28), 12, 12,
                     RandomBelow(2));
    } else if (b.params[kBoss4Timer] == 90) {
        b.params[kBoss4State] = kBoss4Vanish;
        b.params[kBoss4Timer] = 0;
    }
}

void Flames(GameObject& b) {
    if (b.cellX != 88) {
        // The throwing pose is taller and sits further to the side it faces.
        b.cellX = 88;
        b.cellY = 0;
        b.width = 72;
        b.height = 96;
        b.x = I16(b.x + (b.facing == 1 ? 24 : -8));
        b.y = I16(b.y - 13);
    }
    if (b.params[kBoss4Timer] == 30) {
        PlaySE(soundEffects[kSeFlame]);
        const int16_t fx = I16(b.x + 5 + 48 * b.facing), fy = I16(b.y + 8);
        CreateObject(kKindBoss4Flame, fx, fy, 14, 14, 0, 1, 1);
        CreateObject(kKindBoss4Flame, fx, fy, 14, 14, 0, 1, -1);
        CreateObject(kKindBoss4Flame, fx, fy, 14, 14, 0, -1, 1);
        CreateObject(kKindBoss4Flame, fx, fy, 14, 14, 0, -1, -1);
    } else if (b.params[kBoss4Timer] == 90) {
        b.params[kBoss4Timer] = 0;
        b.params[kBoss4State] = kBoss4Vanish;
        StandingPose(b);
        b.x = I16(b.x + (b.facing == 1 ? -24 : 8));
        b.y = I16(b.y + 13);
    }
}

void Die(GameObject& b) {
    b.params[kBoss4MoveY] = 0;
    FlickerAndBurst(b);
    if (b.params[kBoss4Timer] >= kDyingFrames) LeaveStageGoal(b, 64);
}

}  // namespace

void InitBoss4(GameObject& b) {
    b.group = kGroupEnemy;
    b.hp = 30;
    b.power = 4;
    b.facing = 1;
    b.params[kBoss4HitsLeft] = 30;
    b.params[kBoss4Bob] = 1;
    b.params[kSlotContact] = kContactRecord;
    b.graph = LoadGraph(kBoss4Picture, 0);
    PlayMusic(kTuneBoss);
}

void UpdateBoss4(GameObject& b) {
    // Discarded by a stage change: its states would give it a group again.
    if (b.group == kDeadGroup) return;
    const GameObject& p = Player();
    bossHp = static_cast<int8_t>(b.params[kBoss4HitsLeft]);
    if (b.params[kSlotContact] > 0 && p.hp > 0) {
        PlaySE(soundEffects[kSeHit]);
        b.params[kBoss4HitsLeft] -= 1;
    }
    b.params[kSlotContact] = kContactRecord;
    if (b.params[kBoss4HitsLeft] <= 0 && b.params[kBoss4State] != kBoss4Dying) {
        b.power = 0;
        b.params[kBoss4State] = kBoss4Dying;
        b.params[kBoss4Timer] = 0;
        DiscardObjectsFrom(2);  // the dying state gives the boss its group back
    }
    b.MoveWithScroll(0, I16(b.params[kBoss4MoveY]));
    if (b.params[kBoss4State] < kBoss4Orb && b.params[kBoss4Timer] % 4 == 0) {
        // Bobs: the vertical speed swings between -3 and 3.
        if (b.params[kBoss4MoveY] == -3) b.params[kBoss4Bob] = 1;
        if (b.params[kBoss4MoveY] == 3) b.params[kBoss4Bob] = -1;
        b.params[kBoss4MoveY] += b.params[kBoss4Bob];
    }
    switch (b.params[kBoss4State]) {
        case kBoss4Appear: Appear(b, p); break;
        case kBoss4Vanish: Vanish(b); break;
        case kBoss4Orb: Orb(b); break;
        case kBoss4Flames: Flames(b); break;
        case kBoss4Dying: Die(b); break;
        default: break;
    }
    b.params[kBoss4Timer] += 1;
    b.hitX = 32;
    b.hitY = 16;
    b.hitWidth = 24;
    b.hitHeight = 52;
    if (b.params[kBoss4State] == kBoss4Flames) {
        b.hitX = I16(b.hitX + (b.facing == 1 ? -24 : 8));
        b.hitY = I16(b.hitY + 13);
    }
}

void InitBoss4Orb(GameObject& o) {
    o.group = kGroupOverlay;
    o.cellX = I16(160 + 18 * o.params[kOrbShot]);
    o.cellY = 440;
}

void UpdateBoss4Orb(GameObject& o) {
    o.params[kOrbAge] += 1;
    const int t = o.params[kOrbAge];
    if (t % 3 == 0 && o.group != kDeadGroup) {
        o.group = kGroupZone;  // blinks
    } else if ((t == 61 && roundNumber == 1) || (t == 85 && roundNumber > 1)) {
        o.group = kDeadGroup;
    } else if (o.group != kDeadGroup) {
        o.group = kGroupOverlay;
    }
    if (t % 20 == 0 && o.group != kDeadGroup) {
        PlaySE(soundEffects[kSeMball]);
        CreateObject(static_cast<int8_t>(kKindBoss4Fireball + o.params[kOrbShot]), o.x, o.y, 12,
                     12);
    }
}

void InitBoss4Fireball(GameObject& f) {
    f.group = kGroupEnemyShot;
    f.power = 3;
    f.cellX = 160;
    f.cellY = 440;
    const GameObject& p = Player();
    f.facing = f.x + 6 > p.x + 16 ? 0 : 1;
    // Falls towards the point just under the player's feet.
    AimAt(f.x, f.y, I16(p.x + 16), I16(p.y + 64), 3.0, f.params);
}

void UpdateBoss4Fireball(GameObject& f) {
    if (f.y < 196) {
        const int step = f.params[kAimStep];
        f.MoveWithScroll(I16(f.params[kAimStepsX + step]), I16(f.params[kAimStepsY + step]));
        f.params[kAimStep] = (step + 1) % 4;
    } else {
        // On the floor it rolls towards the side the player was on.
        if (f.params[kFireballRolling] < 300 && f.params[kFireballRolling] > -300) {
            f.params[kFireballRolling] = 300;
            f.params[kFireballRollSpeed] = 6 * (2 * f.facing - 1);
        }
        f.MoveWithScroll(I16(f.params[kFireballRollSpeed]), 0);
    }
    if (ShotGone(f)) f.group = kDeadGroup;
}

void InitBoss4Homer(GameObject& h) {
    h.group = kGroupEnemyShot;
    h.power = 3;
    h.cellX = 178;
    h.cellY = 440;
    const GameObject& p = Player();
    AimAt(h.x, h.y, I16(p.x + 16), p.y, 2.0, h.params);
    h.params[kHomerAge] = 0;  // its frame counter from now on
}

void UpdateBoss4Homer(GameObject& h) {
    // Three of the four aim steps: the fourth slot is the frame counter.
    const int step = h.params[kAimStep];
    h.MoveWithScroll(I16(h.params[kAimStepsX + step]), I16(h.params[kAimStepsY + step]));
    h.params[kAimStep] = (step + 1) % 3;
    if (h.params[kHomerAge] == 40) {
        const GameObject& p = Player();
        AimAt(h.x, h.y, I16(p.x + 16), I16(p.y + 16), 4.0, h.params);
        h.params[kHomerAge] = 41;
    }
    h.params[kHomerAge] += 1;
    if (ShotGone(h)) h.group = kDeadGroup;
}

void InitBoss4Flame(GameObject& f) {
    f.group = kGroupEnemy;
    f.hp = 2;
    f.power = 3;
    f.cellX = 0;
    f.cellY = 424;
    f.params[kSlotContact] = kContactRecord;
}

void UpdateBoss4Flame(GameObject& f) {
    const int attack = f.params[kSlotContact];
    if (attack == kKindFireBottle || attack == kKindFireBurst) {
        PlaySE(soundEffects[kSeReflect]);  // fire does not hurt fire
    } else if (attack == kKindSlash) {
        PlaySE(soundEffects[kSeHit]);
        f.hp = I16(f.hp - 2);
    } else if (attack > 0) {
        PlaySE(soundEffects[kSeHit]);
        f.hp = I16(f.hp - 1);
    }
    if (f.hp <= 0) {
        // Its score, but no drop: the removal pass sees group 9.
        f.group = kGroupZone;
        score[1] = static_cast<uint8_t>(score[1] + f.score);
    }
    f.params[kSlotContact] = kContactRecord;
    f.MoveWithScroll(I16(2 * f.params[kBoss4FlameDirX]), I16(2 * f.params[kBoss4FlameDirY]));
    f.cellX = I16(216 + 14 * ((f.params[kBoss4FlameAge] / 4) % 4));
    if (f.params[kBoss4FlameAge] < 300) {
        // Bounces off solid tiles above and below and off the screen's sides;
        // after 300 frames it flies off.
        if (HitMapHorizontal(f.x, f.y, I16(f.x + f.width), I16(f.y + f.height), 2) > 0) {
            f.params[kBoss4FlameDirY] = -f.params[kBoss4FlameDirY];
        }
        if (f.x <= 0 || f.x + f.width >= 320)
            f.params[kBoss4FlameDirX] = -f.params[kBoss4FlameDirX];
    }
    f.params[kBoss4FlameAge] += 1;
    if (f.x > 336 || f.x < -23 || f.y > 256 || f.y < -23) f.group = kDeadGroup;
}

}  // namespace morvane
