// The first boss: it walks the floor, spits a drop at a player close by, or
// hangs down on a thread and shoots on its way back up, and calls thread
// droppers in while it lives. Its shot, its drop and the drop's splashes.
#include "kinds/Boss1.h"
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

// A segment counts as solid when HitMapSegment returns a negative value.
bool Solid(int x1, int y1, int x2, int y2) {
    return HitMapSegment(I16(x1), I16(y1), I16(x2), I16(y2), 2) < 0;
}

// The full fight (the bar, the music, the thread droppers and the goal at the end) happens only in
// this stage area; elsewhere the boss has 24 hit points and only scores when it dies.
constexpr int kHomeArea = 1;
// Where it no longer climbs its thread (a map x).
constexpr int kThreadLimitX = 1270;
// The shared-sheet cells of its states lie this far from the picture's.
constexpr int kCellBaseX = 144;
constexpr int kCellBaseY = 224;

// Player x plus 16, the middle of the 32-pixel-wide player that GameMain creates.
int PlayerCentre() { return Player().x + 16; }

// Life points an attack of `kind` takes.
int HitCost(int kind) {
    // 30 life points take 15 ordinary hits, 30 bouncer hits, or 8 slashes.
    if (kind == kKindBouncer) return 1;
    if (kind == kKindSlash) return 4;
    return 2;
}

void Walk(GameObject& b) {
    b.cellY = 224;
    b.width = 80;
    b.height = 35;
    b.hitHeight = I16(b.height - 6);
    if (b.params[kBoss1WalkTime] > 0) {
        b.params[kBoss1WalkTime] -= 1;
        b.cellX = I16(160 + 80 * ((frameCounter / 10) % 2));
        // facing 0 moves right by 2 and facing 1 moves left by 2. The boss turns right past the
        // left edge of the map or at a tile of 16 or more at its left side, and turns left
        // likewise at its right side.
        if (scrollX + b.x < -16 || GetMapTile(b.x, I16(b.y + 16)) >= 16) {
            b.facing = 0;
        } else if (scrollX + b.x + 80 > mapWidth * kTileSize ||
                   GetMapTile(I16(b.x + b.width), I16(b.y + 16)) >= 16) {
            b.facing = 1;
        }
        b.MoveWithScroll(I16(2 * (1 - 2 * b.facing)), 0);
    } else {
        // The new walk time also chooses the attack: Choose reads its parity, and Climb reads its
        // value mod 3.
        b.params[kBoss1WalkTime] = RandomBelow(80) + 30;
        b.params[kBoss1State] = kBoss1Choose;
        b.params[kBoss1Timer] = 0;
        b.MoveWithScroll(0, 0);
    }
}

void Choose(GameObject& b) {
    b.hitHeight = I16(b.height - 8);
    b.params[kBoss1Timer] += 1;
    // With an even walk time and left of kThreadLimitX, the boss attacks. It spits when the
    // player's centre is within 23 pixels of either side of it, and otherwise it descends on a
    // thread. With an odd walk time or past the limit, it waits 30 frames and walks again.
    if (b.params[kBoss1WalkTime] % 2 == 0 && scrollX + b.x < kThreadLimitX) {
        const int centre = PlayerCentre();
        if (centre > b.x - 23 && centre < b.x + 80 + 23) {
            b.params[kBoss1State] = kBoss1Spit;
        } else {
            b.params[kBoss1Timer] = 0;
            // Moves the 46-wide hanging picture to the middle of the 80-wide walking one: (80 -
            // 46) / 2 = 17. Climb moves it back by the same amount.
            b.x = I16(b.x + 17);
            b.params[kBoss1State] = kBoss1Descend;
            CreateObject(kKindThread, I16(b.x + 22), b.y, 2, 5, 0, 192, 192, 192, 1, ObjectRef(&b));
        }
    } else if (b.params[kBoss1Timer] >= 30) {
        b.params[kBoss1State] = kBoss1Walk;
    }
    b.MoveWithScroll(0, 0);
}

void Descend(GameObject& b) {
    b.cellX = 224;
    b.cellY = 259;
    b.width = 46;
    b.height = 67;
    b.hitHeight = I16(b.height - 8);
    b.MoveWithScroll(0, 2);
    // The boss stops descending when the row 8 pixels above its feet is solid, and then faces the
    // player.
    const int probe = b.y + b.height - 8;
    if (Solid(b.x, probe, b.x + b.width, probe)) {
        // Compared with the boss's middle, x + 23, half of its 46-pixel width.
        b.facing = PlayerCentre() > b.x + 23 ? 0 : 1;
        b.params[kBoss1State] = kBoss1Climb;
    }
}

void Climb(GameObject& b) {
    b.cellX = 270;
    b.hitHeight = I16(b.height - 16);
    b.MoveWithScroll(0, -1);
    // Two shots a climb: one of the three heights is skipped.
    static constexpr int kShotHeights[3] = {152, 168, 184};
    bool shot = false;
    for (int i = 0; i < 3; ++i) {
        // Climbing 1 pixel a frame, it passes each height once. A walk time of 31 skips index 1,
        // so it shoots at 152 and 184.
        if (b.y + 40 == kShotHeights[i] && i != b.params[kBoss1WalkTime] % 3) {
            // The shot starts at x + 34 when facing right and at x - 12 when facing left.
            CreateObject(kKindBoss1Shot, I16(b.x + 34 - 46 * b.facing), I16(b.y + 40), 24, 7, 0,
                         b.facing);
            shot = true;
        }
    }
    // The climb ends when the row just below its top meets solid ground, though never on a frame
    // that fired a shot.
    if (!shot && Solid(b.x + 5, b.y + 1, b.x + b.width - 5, b.y + 1)) {
        b.params[kBoss1State] = kBoss1Walk;
        b.x = I16(b.x - 17);
    }
}

void Spit(GameObject& b) {
    b.cellX = 144;
    b.cellY = 259;
    b.width = 80;
    b.height = 50;
    b.hitHeight = I16(b.height - 6);
    b.params[kBoss1Timer] += 1;
    // The drop comes at frame 20, at x + 20 facing right or x + 52 facing left; the boss walks
    // again at frame 60.
    if (b.params[kBoss1Timer] == 20) {
        CreateObject(kKindBoss1Drop, I16(b.x + 20 + 32 * b.facing), I16(b.y + 45), 7, 24);
    } else if (b.params[kBoss1Timer] >= 60) {
        b.params[kBoss1State] = kBoss1Walk;
    }
    b.MoveWithScroll(0, 0);
}

void Die(GameObject& b, bool home) {
    b.MoveWithScroll(0, 0);
    b.params[kBoss1Dying] += 1;
    FlickerAndBurst(b);
    // Every frame before the last one only flickers.
    if (b.params[kBoss1Dying] < kBossDyingFrames) return;
    if (home) {
        LeaveStageGoal(b, 112);
    } else {
        b.hp = 0;
        score[1] = static_cast<uint8_t>(score[1] + b.score);
    }
}

}  // namespace

void InitBoss1(GameObject& b) {
    const bool home = GetStageArea() == kHomeArea;
    b.group = kGroupEnemy;
    b.hp = home ? 30 : 24;
    b.power = 3;
    b.cellX = 160;
    b.hitX = 16;
    b.hitWidth = I16(b.width - 32);
    // Hits lower this life count, not hp. Outside the home area hp is set to 0 only when the dying
    // ends.
    b.params[kBoss1Life] = b.hp;
    b.facing = 1;
    b.params[kBoss1WalkTime] = RandomBelow(80) + 30;
    b.params[kSlotContact] = kContactRecord;
    // The boss draws from its own picture; UpdateBoss1 moves its cells into that picture's frame.
    b.graph = LoadGraph(kBoss1Picture, 0);
    if (home) PlayMusic(kTuneBoss);
}

void UpdateBoss1(GameObject& b) {
    // Discarded by a stage change: its dying flicker would set a group again.
    if (b.group == kDeadGroup) return;
    const bool home = GetStageArea() == kHomeArea;
    // The bar is set before this frame's hits are taken, so it shows a hit one frame later.
    if (home) bossHp = static_cast<int8_t>(b.params[kBoss1Life]);
    // Hits are not counted while the player has no hit points left.
    if (b.params[kSlotContact] > 0 && Player().hp > 0) {
        PlaySE(soundEffects[kSeHit]);
        b.params[kBoss1Life] -= HitCost(b.params[kSlotContact]);
    }
    b.params[kSlotContact] = kContactRecord;
    // The < test makes the boss enter kBoss1Dead once, on the first frame its life is 0 or less.
    if (b.params[kBoss1Life] <= 0 && b.params[kBoss1State] < kBoss1Dead) {
        b.power = 0;
        b.params[kBoss1State] = kBoss1Dead;
        // Only the player and the held weapon stay; the boss itself takes a
        // group again below.
        if (home) DiscardObjectsFrom(2);
    }
    // A thread dropper every 30 frames while fewer than 7 objects exist, at home only and only
    // while the boss lives.
    if (home && objectCount < 7 && frameCounter % 30 == 0 && b.params[kBoss1Life] > 0) {
        CreateObject(kKindThreadDropper, 312, 32, 27, 13, 0, 0, 0, 0, 0, 32);
    }
    switch (b.params[kBoss1State]) {
        case kBoss1Walk: Walk(b); break;
        case kBoss1Choose: Choose(b); break;
        case kBoss1Descend: Descend(b); break;
        case kBoss1Climb: Climb(b); break;
        case kBoss1Spit: Spit(b); break;
        case kBoss1Dead: Die(b, home); break;
        default: break;
    }
    // Recomputed after the state may have changed the width: 80 wide gives a 48-pixel hit box, 46
    // wide gives 14.
    b.hitX = 16;
    b.hitWidth = I16(b.width - 32);
    // The cells above were given in the shared sheet's frame; the boss
    // draws from its own picture.
    if (b.cellX >= kCellBaseX) b.cellX = I16(b.cellX - kCellBaseX);
    if (b.cellY >= kCellBaseY) b.cellY = I16(b.cellY - kCellBaseY);
}

void InitBoss1Shot(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.hp = 1;
    s.power = 2;
    s.cellX = 215;
    s.cellY = 144;
    s.facing = I16(s.params[kBoss1ShotFacing]);
    // The 14-pixel hit box sits at the shot's leading end: x 10 to 24 when it moves right, and x 0
    // to 14 when it moves left.
    s.hitX = s.facing == 0 ? 10 : 0;
    s.hitWidth = 14;
}

void UpdateBoss1Shot(GameObject& s) {
    s.MoveWithScroll(I16(2 * (1 - 2 * s.facing)), 0);
    if (s.x > 344 || s.x < -24) s.group = kDeadGroup;
}

void InitBoss1Drop(GameObject& d) {
    d.group = kGroupEnemyShot;
    d.hp = 1;
    d.power = 2;
    d.cellX = 208;
    d.cellY = 144;
}

void UpdateBoss1Drop(GameObject& d) {
    d.params[kBoss1DropSpeed] += 1;
    // The speed grows by 1 each frame and the drop moves speed / 3 pixels, so it moves 0 on its
    // first two frames and then falls faster and faster.
    d.MoveWithScroll(0, I16(d.params[kBoss1DropSpeed] / 3));
    const int bottom = d.y + d.height;
    if (Solid(d.x, bottom, d.x + d.width, bottom)) {
        const int16_t sy = I16(d.y + 16);
        // Two splashes that move 1 pixel a frame to each side. From round 2, two more move 2
        // pixels with a stronger rise.
        CreateObject(kKindBoss1Splash, d.x, sy, 7, 7, 0, 1, -12);
        CreateObject(kKindBoss1Splash, d.x, sy, 7, 7, 0, -1, -12);
        if (roundNumber > 1) {
            CreateObject(kKindBoss1Splash, d.x, sy, 7, 7, 0, 2, -16);
            CreateObject(kKindBoss1Splash, d.x, sy, 7, 7, 0, -2, -16);
        }
        d.group = kDeadGroup;
    }
}

void InitBoss1Splash(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.hp = 1;
    s.power = 2;
    s.cellX = 215;
    s.cellY = 151;
}

void UpdateBoss1Splash(GameObject& s) {
    // Rises and falls: -12 / 3 = -4 up at first, truncated towards 0.
    s.MoveWithScroll(I16(s.params[kSplashSpeedX]), I16(s.params[kSplashSpeedY] / 3));
    s.params[kSplashSpeedY] += 1;
    const int bottom = s.y + s.height;
    // Only a falling splash is removed on the ground, so it can rise away from the floor it starts
    // on.
    if (s.params[kSplashSpeedY] > 0 && Solid(s.x, bottom, s.x + s.width, bottom))
        s.group = kDeadGroup;
}

}  // namespace morvane
