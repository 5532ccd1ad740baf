// The leaper: jumps about near the player, throws three claws at the top
// of a jump that does not lead towards the player, and parries attacks
// that come close while it stands.
#include "kinds/Leapers.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

// Truncates to 16 bits. Every coordinate handed to the map and collision helpers goes through
// this.
int16_t I16(int v) { return static_cast<int16_t>(v); }

// Facing 0 gives +1 and facing 1 gives -1. Since UpdateLeaper sets facing to 1 when the player is
// left of it, this points at the player.
int Toward(const GameObject& o) { return 1 - 2 * o.facing; }  // +1 right, -1 left

// Tests a horizontal line across the hit box, dy pixels below its top. A dy of 0 probes the head
// and a dy of hitHeight probes the feet; a negative result counts as solid.
int HitBoxEdge(const GameObject& o, int dy) {
    return HitMapSegment(I16(o.x + o.hitX), I16(o.y + o.hitY + dy), I16(o.x + o.hitX + o.hitWidth),
                         I16(o.y + o.hitY + dy), 3);
}

void InTheAir(GameObject& l) {
    // The body from 16 px down to the bottom is tested, so a wall only at head height does not
    // turn the leaper.
    l.params[kLeaperWall] =
        HitMapVertical(l.x, I16(l.y + 16), I16(l.x + l.width), I16(l.y + l.height), 3);
    // Only a wall on the side it is moving towards flips the speed. Code 2 is treated as blocking
    // leftward motion and code 1 as blocking rightward motion.
    if ((l.params[kLeaperWall] == 2 && l.params[kLeaperSpeedX] < 0) ||
        (l.params[kLeaperWall] == 1 && l.params[kLeaperSpeedX] > 0)) {
        l.params[kLeaperSpeedX] = -l.params[kLeaperSpeedX];
    } else if (HitBoxEdge(l, 0) < 0 && l.params[kLeaperSpeedY] < 0) {
        l.params[kLeaperSpeedY] = 0;  // bumped its head
    }
    if (HitBoxEdge(l, l.hitHeight) < 0) {
        // Puts the foot line on the tile boundary.
        l.y = I16(l.y - (scrollY + l.y + l.hitY + l.hitHeight + 3) % 16);
        l.params[kLeaperOnGround] = 1;
        // Landing clears a pending attack before the attack check below, so a jump never throws on
        // touchdown.
        l.params[kLeaperAction] = l.params[kLeaperSpeedX] = l.params[kLeaperSpeedY] = 0;
    } else {
        // Gravity adds 1 only on every other frame, which gives the slow arc.
        l.params[kLeaperSpeedY] += frameCounter % 2;
    }
    // Speed Y reaches 0 at the top of a jump, or after a head bump, and that is when the claws are
    // thrown.
    if (l.params[kLeaperAction] > 0 && l.params[kLeaperSpeedY] == 0) {
        // The sound plays only while some part of the leaper is within the 320 px view.
        if (l.x + l.width >= 0 && l.x <= 320) PlaySE(soundEffects[kSeClow]);
        // Three claws with X speeds 2, 4 and 6 share one sink rate, so they spread out
        // horizontally as they fly.
        for (int speed = 2; speed <= 6; speed += 2) {
            CreateObject(kKindLeaperShot, I16(l.x + l.width - 51 * l.facing), I16(l.y + 16), 10, 10,
                         0, l.facing, speed);
        }
        l.params[kLeaperAction] = 0;
    }
}

void Jump(GameObject& l, bool offScreen) {
    // Leaving the ground hands control to InTheAir from the next update on.
    l.params[kLeaperOnGround] = 0;
    if (offScreen) {
        // Back towards the player, without an attack.
        l.params[kLeaperSpeedX] = 4 * Toward(l);
        l.params[kLeaperAction] = 0;
    } else {
        // Assuming RandomBelow(n) gives 0 to n-1, this is -3 to 3.
        l.params[kLeaperSpeedX] = RandomBelow(7) - 3;
        // Straight up or away from the player: attack at the top.
        l.params[kLeaperAction] = l.params[kLeaperSpeedX] * Toward(l) <= 0 ? 1 : 0;
    }
    // Upward speed of 3 to 10 under the same RandomBelow assumption. InTheAir then slows it by 1
    // every other frame.
    l.params[kLeaperSpeedY] = -(RandomBelow(8) + 3);
}

void Parry(GameObject& l) {
    // The loop counter lives in a slot, so after a full pass it holds objectCount. Index 0 is
    // never checked.
    for (l.params[kLeaperScan] = 1; l.params[kLeaperScan] < objectCount; ++l.params[kLeaperScan]) {
        const GameObject& a = *objectList[l.params[kLeaperScan]];
        if (a.group != kGroupAttack) continue;
        // The watch box reaches 16 px to each side and above the leaper, but not below its feet.
        if (!RectOverlap(a.x, a.y, I16(a.x + a.width), I16(a.y + a.height), I16(l.x - 16),
                         I16(l.y - 16), I16(l.x + l.width + 16), I16(l.y + l.height))) {
            continue;
        }
        // Each overlapping attack spawns its own guard and sound, so two attacks in range give two
        // guards in one frame.
        l.params[kLeaperAction] = 1;
        PlaySE(soundEffects[kSeClow2]);
        CreateObject(kKindLeaperGuard, I16(l.x + l.width - 51 * l.facing), I16(l.y + 2), 15, 47, 0,
                     l.facing);
    }
}

void OnTheGround(GameObject& l) {
    // While a parry runs, the leaper neither jumps nor watches for attacks.
    if (l.params[kLeaperAction] == 1) {
        l.params[kLeaperParry] += 1;
        // The count runs from 1 to 5, so a parry holds for five standing updates before it resets.
        if (l.params[kLeaperParry] > 4) {
            l.params[kLeaperParry] = 0;
            l.params[kLeaperAction] = 0;
        }
        return;
    }
    // About one chance in 60 per standing frame to jump. Going off-screen forces a jump back.
    const bool chance = RandomBelow(60) == 0;
    // Measured at x + 18, roughly the middle of the standing frame, against the 320 px view.
    const bool offScreen = l.x + 18 < 0 || l.x + 18 > 320;
    if (chance || offScreen) {
        Jump(l, offScreen);
    } else {
        Parry(l);
    }
}

void SetFrame(GameObject& l) {
    // The two poses use different sprite widths and hit boxes. Both hit boxes are 45 high, so the
    // foot probes stay consistent.
    if (l.params[kLeaperOnGround] == 0) {
        l.width = 41;
        l.hitX = 10;
        l.hitY = 7;
        l.hitWidth = 21;
        l.hitHeight = 45;
        l.cellX = I16(l.params[kLeaperAction] == 0 ? 232 : 273);
    } else {
        l.width = 36;
        l.hitX = 6;
        l.hitY = 10;
        l.hitWidth = 24;
        l.hitHeight = 45;
        l.cellX = I16(l.params[kLeaperAction] == 0 ? 196 : 160);
    }
}

}  // namespace

void InitLeaper(GameObject& l) {
    l.group = kGroupEnemy;
    l.hp = 5;
    l.power = 3;
    l.cellY = 168;
}

void UpdateLeaper(GameObject& l) {
    // Movement uses the speeds left by the previous frame, and only then is the new state decided.
    l.MoveWithScroll(I16(l.params[kLeaperSpeedX]), I16(l.params[kLeaperSpeedY]));
    l.facing = Player().x < l.x + 2 ? 1 : 0;
    // Once the leaper falls below 250 it is marked dead, even though this update still runs to the
    // end.
    if (l.y > 250) l.group = kDeadGroup;
    if (l.params[kLeaperOnGround] == 0) {
        InTheAir(l);
    } else {
        OnTheGround(l);
    }
    SetFrame(l);
}

void InitLeaperGuard(GameObject& g) {
    g.group = kGroupEnemy;
    g.hp = 1;
    g.power = 6;
    g.cellX = 183;
    g.cellY = 97;
    g.facing = I16(g.params[kGuardFacing]);
    // Attacks that touch the guard are reflected instead of hurting it.
    g.params[kSlotContact] = kContactReflect;
}

void UpdateLeaperGuard(GameObject& g) {
    g.MoveWithScroll(0, 0);
    // The age check comes before the increment, so the guard is marked dead on its fifth update,
    // when the age reaches 4.
    if (g.params[kGuardAge] >= kGuardFrames) g.group = kDeadGroup;
    g.params[kGuardAge] += 1;
}

void InitLeaperShot(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.hp = 1;
    s.power = 3;
    s.cellX = 198;
    s.facing = I16(s.params[kClawSide]);
}

void UpdateLeaperShot(GameObject& s) {
    // The bounds check uses the position from before this frame's move. The margins let a claw
    // fully leave the view before it is removed.
    if (s.x > 336 || s.x < -23 || s.y > 256 || s.y < -23 ||
        s.params[kSlotContact] == kContactTouched) {
        s.group = kDeadGroup;
    }
    // The fall is half the sink value, so it speeds up. A sink of 0 or 1 drops 0 px, 2 or 3 drops
    // 1 px, and so on.
    s.MoveWithScroll(I16(Toward(s) * s.params[kClawSpeed]), I16(s.params[kClawSink] / 2));
    // Cycles through four sprite rows, 101, 111, 121 and 131, as the sink grows.
    s.cellY = I16(101 + 10 * (s.params[kClawSink] % 4));
    // Sink grows only on every other frame, which halves the rate of acceleration.
    s.params[kClawSink] += frameCounter % 2;
}

}  // namespace morvane
