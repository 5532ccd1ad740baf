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

// Runs the third boss and its spit and bubble shots, one update per frame each. UpdateBoss3 takes
// the recorded contact off the boss's hit count, moves the boss by its stored speeds, then calls
// the handler for its state. The states cycle: swim toward a target x, choose a new target or a
// dive, dive, then leap, spit or blow bubbles, and sink back to swim. Dive resets the timer, so
// leap, spit and bubble count frames from the moment it surfaces. When its hits run out, most
// other objects are discarded and the boss bursts until it leaves the stage goal.
int16_t I16(int v) { return static_cast<int16_t>(v); }

// Frames of bursting, counted on the boss timer, before Die leaves the stage goal.
constexpr int kDyingFrames = 122;

// Ten drops 8 pixels apart, from x+12 to x+84, just above the water line; dy lands in each drop's
// params[2].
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
    // Example: centre 100 and target 160 gives towards -1, so MoveX climbs by 1 every third frame
    // to at most 8. Past the target it falls back to 0, and the boss chooses.
    if (b.params[kBoss3Timer] % 3 != 0) return;
    // Accelerates towards the target, overshoots it and stops where its
    // speed has come back to 0.
    const int towards = SignOf(b.x + 52 - b.params[kBoss3TargetX]);
    // If the centre already sits on the target, towards is 0, MoveX stays 0 and the boss chooses
    // at once.
    b.params[kBoss3MoveX] -= towards;
    if (b.params[kBoss3MoveX] > 8 || b.params[kBoss3MoveX] < -8) {
        b.params[kBoss3MoveX] += towards;
    } else if (b.params[kBoss3MoveX] == 0) {
        b.params[kBoss3State] = kBoss3Choose;
    }
    // Facing 0 while moving right, 1 otherwise.
    b.facing = b.params[kBoss3MoveX] > 0 ? 0 : 1;
}

void Choose(GameObject& b) {
    if (RandomBelow(2) != 0) {
        // A new target at least 40 pixels from the centre.
        do {
            // Targets run from 110 to 209. The rejected band is only 79 values wide, so at least
            // 21 targets stay open and the loop ends. With b.x 100, for example, only 110..114 and
            // 194..209 pass.
            b.params[kBoss3TargetX] = RandomBelow(100) + 110;
        } while (b.params[kBoss3TargetX] > b.x + 14 && b.params[kBoss3TargetX] < b.x + 94);
        b.params[kBoss3State] = kBoss3Swim;
    } else {
        b.params[kBoss3State] = kBoss3Dive;
    }
}

void Dive(GameObject& b, const GameObject& p) {
    // Sinks one pixel a frame until the fin is fully under.
    if (b.height > 0) {
        b.y = I16(b.y + 1);
        b.height = I16(b.height - 1);
        return;
    }
    b.group = kGroupEnemy;
    b.facing = b.x + 52 > 160 ? 1 : 0;
    b.params[kBoss3Timer] = 0;
    const int centre = b.x + 54;
    // The leap test comes first. With the player at x 100, any centre from 37 to 195 leaps; only a
    // centre outside 64..256 spits, and the rest blow bubbles.
    if (centre > p.x - 64 && centre < p.x + 96) {
        b.params[kBoss3State] = kBoss3Leap;
        Splash(b, -5);
    } else if (centre < 64 || centre > 256) {
        b.params[kBoss3State] = kBoss3Spit;
    } else {
        b.params[kBoss3State] = kBoss3Bubble;
    }
}

void Leap(GameObject& b) {
    b.cellX = 0;
    b.cellY = 0;
    // Set on timer 1, 4, 7 and so on: -14, -12, -11 and so on. The climb slows and turns to a fall
    // from timer 31. The speed applies on the next frame's move.
    if (b.params[kBoss3Timer] % 3 == 1) b.params[kBoss3MoveY] = b.params[kBoss3Timer] / 2 - 14;
    b.height = I16(kWaterLine - b.y);
    if (b.height > 139) b.height = 139;
    // It starts at the water line with height 0, so without the timer check the leap would end on
    // its first frame.
    if (b.height <= 0 && b.params[kBoss3Timer] > 4) {
        b.y = kWaterLine;
        b.height = 0;
        b.params[kBoss3State] = kBoss3Swim;
        b.params[kBoss3MoveY] = 0;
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
        b.params[kBoss3State] = kBoss3Swim;
    }
}

void Spit(GameObject& b) {
    b.cellX = 104;
    b.cellY = 0;
    const int t = b.params[kBoss3Timer];
    // Rising from height 0 takes 19 frames to reach 76, so the volleys at 30 and 60 leave from
    // full height.
    if (b.height < 76 && t < 30) {
        b.height = I16(b.height + 4);
        b.y = I16(b.y - 4);
    } else if (b.group != kDeadGroup && (t == 30 || t == 60)) {
        PlaySE(soundEffects[kSeBubble]);
        // d is +1 when facing right and -1 when facing left. Each volley sends four shots with x
        // speeds 2, 4, 6 and 8.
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
    const int t = b.params[kBoss3Timer];
    // It reaches height 72 by timer 18, so bubbles leave at timer 24, 36, 48, 60, 72 and 84.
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
    b.params[kBoss3MoveX] = b.params[kBoss3MoveY] = 0;
    // Setting the group every frame also restores it after DiscardObjectsFrom.
    if (frameCounter % 3 == 0) {
        // Unlike the other bosses' bursts, the width offset is drawn first.
        b.group = kGroupZone;  // not drawn in this frame
        const int dx = RandomBelow(static_cast<uint16_t>(b.width));
        const int dy = RandomBelow(static_cast<uint16_t>(b.height));
        CreateObject(kKindExplosion, I16(b.x + dx), I16(b.y + dy), 1, 1, 0, 2);
    } else {
        b.group = kGroupOverlay;  // drawn, harmless
    }
    if (b.params[kBoss3Timer] >= kDyingFrames) LeaveStageGoal(b, 64);
}

}  // namespace

void InitBoss3(GameObject& b) {
    b.group = kGroupEnemy;
    b.hp = 30;
    b.power = 4;
    b.facing = 1;
    b.params[kBoss3HitsLeft] = 30;
    b.params[kBoss3TargetX] = 160;
    b.params[kSlotContact] = kContactRecord;
    b.graph = LoadGraph(kBoss3Picture, 0);
    PlayMusic(kTuneBoss);
}

void UpdateBoss3(GameObject& b) {
    // Discarded by a stage change: its states would give it a group again.
    if (b.group == kDeadGroup) return;
    const GameObject& p = Player();
    // Copied before this frame's hit, so the bar runs one update late.
    bossHp = static_cast<int8_t>(b.params[kBoss3HitsLeft]);
    if (b.params[kSlotContact] > 0 && p.hp > 0) {
        PlaySE(soundEffects[kSeHit]);
        const int attack = b.params[kSlotContact];
        // Hits count only while the player lives; fire counts double.
        b.params[kBoss3HitsLeft] -= (attack == kKindFireBottle || attack == kKindFireBurst) ? 2 : 1;
    }
    // Re-armed so that the next contact is recorded.
    b.params[kSlotContact] = kContactRecord;
    if (b.params[kBoss3HitsLeft] <= 0 && b.params[kBoss3State] != kBoss3Dying) {
        b.power = 0;
        b.params[kBoss3Timer] = 0;
        b.params[kBoss3State] = kBoss3Dying;
        // Everything but the player and the held weapon goes; the dying
        // state below gives the boss its group back.
        DiscardObjectsFrom(2);
    }
    // Speeds set by a handler take effect on the next frame.
    b.MoveWithScroll(I16(b.params[kBoss3MoveX]), I16(b.params[kBoss3MoveY]));
    switch (b.params[kBoss3State]) {
        case kBoss3Swim: Swim(b); break;
        case kBoss3Choose: Choose(b); break;
        case kBoss3Dive: Dive(b, p); break;
        case kBoss3Leap: Leap(b); break;
        case kBoss3Spit: Spit(b); break;
        case kBoss3Bubble: Bubble(b); break;
        case kBoss3Dying: Die(b); break;
        default: break;
    }
    // The hit box is restated every frame, whatever the state's picture size.
    b.hitX = 24;
    b.hitY = 0;
    b.hitWidth = 56;
    b.hitHeight = 112;
    b.params[kBoss3Timer] += 1;
}

void InitBoss3Spit(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.power = 3;
    s.cellX = 304;
    s.cellY = 312;
    s.params[kSpitMoveY] = -7;
}

void UpdateBoss3Spit(GameObject& s) {
    s.MoveWithScroll(I16(s.params[kSpitMoveX]), I16(s.params[kSpitMoveY]));
    // The fall speed grows by 1 on each odd age: from -7 it reaches 0 at age 14, the top of the
    // arc.
    s.params[kSpitMoveY] += s.params[kSpitAge] % 2;
    s.params[kSpitAge] += 1;
    if (s.y > 240) s.group = kDeadGroup;
}

void InitBoss3Bubble(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.power = 3;
    s.cellX = 304;
    s.cellY = 328;
}

void UpdateBoss3Bubble(GameObject& s) {
    s.MoveWithScroll(I16(s.params[kBubbleMoveX]), I16(s.params[kBubbleMoveY]));
    const GameObject& p = Player();
    if (s.params[kBubbleState] == kBubbleRising) {
        s.params[kBubbleMoveY] = -2;  // rises
        // Once above the player, it heads toward the player's x+24 at 2 pixels a frame, or 4 after
        // round 1; a side of 0 goes right.
        if (s.y < p.y) {
            s.params[kBubbleState] = kBubbleZigZag;
            const int side = SignOf(p.x + 24 - s.x);
            s.params[kBubbleMoveX] = side == 0 ? 2 : 2 * side;
            if (roundNumber > 1) s.params[kBubbleMoveX] *= 2;
        }
    }
    // The flips follow the age since spawn, so the first flip can come sooner than 16 frames after
    // zig-zagging starts.
    if (s.params[kBubbleState] == kBubbleZigZag && s.params[kBubbleAge] % 16 == 0)
        s.params[kBubbleMoveY] = -s.params[kBubbleMoveY];
    s.params[kBubbleAge] += 1;
    if (s.x < -16 || s.x > 320) s.group = kDeadGroup;
}

}  // namespace morvane
