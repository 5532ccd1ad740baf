// The water creatures: the left-hand swooper, the aimed shot several enemies
// fire, the lurker that climbs out of the water onto the bank and back with
// its two invisible sources, its splash drops, and the ledge that gives way.
#include "kinds/Water.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/Player.h"
#include "kinds/Swoopers.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

// Several water-room kinds are driven frame by frame through their params slots. The lurker is a
// state machine: it grows out of the water from height 0, walks to a bank, stretches up, plays
// four leap poses onto it, then walks until a wall (leap again) or a drop (jump back), and once
// under kWaterLine splashes drops and dies. The spawner and the ambush create lurkers, the ambush
// ending with a lift. The aimed shot replays steps AimAt left in its params, and the ledge shakes
// once stood on and then falls with the player on it.
int16_t I16(int v) { return static_cast<int16_t>(v); }

// Shared by every shot aimed with AimAt: leaves the screen or hurt the player.
bool ShotGone(const GameObject& s) {
    return s.x > 336 || s.x < -23 || s.y > 256 || s.y < -23 ||
           s.params[kSlotContact] == kContactTouched;
}

void LurkerEmerge(GameObject& w, const GameObject& p) {
    w.facing = w.x > p.x ? 1 : 0;
    if (w.height < 11) {
        // One pixel every other frame.
        const int step = w.params[kLurkerTimer] % 2;
        w.height = I16(w.height + step);
        w.y = I16(w.y - step);
        return;
    }
    // Level with the player it stands still instead of stepping past.
    if (p.x == w.x) {
        w.params[kLurkerMoveX] = 0;
        return;
    }
    w.params[kLurkerMoveX] = 1 - 2 * w.facing;
    // The probe is ahead at head height, x+24 facing right or x+8 facing left; a solid tile there
    // means a bank to climb.
    if (GetMapTile(I16(w.x + 24 - 16 * w.facing), I16(w.y + 8)) >= kSolidTile) {
        w.params[kLurkerState] = kLurkerClimbing;
        w.params[kLurkerMoveX] = 0;
    }
}

void LurkerClimb(GameObject& w) {
    if (w.height < 51) {
        w.height = I16(w.height + 4);
        w.y = I16(w.y - 4);
        if (w.height > 51) w.height = 51;
    } else {
        w.params[kLurkerState] = kLurkerLeaping;
        // Set to 7 so that, after the +1 at the end of the update, the first leap frame sees 8 and
        // shows the first pose at once.
        w.params[kLurkerTimer] = 7;
    }
}

// The poses of the leap onto the bank, one every 8 frames.
void LurkerLeap(GameObject& w) {
    // Over the four poses the top rises 16 pixels in all (4, 4 and 8).
    const bool left = w.facing == 1;
    switch (w.params[kLurkerTimer]) {
        case 8:
            w.cellX = 197;
            w.cellY = 373;
            w.width = 32;
            w.height = 51;
            w.x = I16(w.x + (left ? -1 : 1));
            break;
        case 16:
            w.cellX = 160;
            w.cellY = 359;
            w.width = 37;
            w.height = 55;
            w.y = I16(w.y - 4);
            w.x = I16(w.x + (left ? -6 : 1));
            break;
        case 24:
            w.cellX = 197;
            w.cellY = 373;
            w.width = 32;
            w.height = 51;
            w.y = I16(w.y - 4);
            w.x = I16(w.x + (left ? -6 : 10));
            break;
        case 32:
            w.cellX = 235;
            w.cellY = 322;
            w.width = 32;
            w.height = 51;
            w.y = I16(w.y - 8);
            w.x = I16(w.x + (left ? -3 : 3));
            break;
        // Walking begins 8 frames after the last pose.
        case 40: w.params[kLurkerState] = kLurkerWalking; break;
        default: break;
    }
}

void LurkerWalk(GameObject& w, const GameObject& p) {
    w.facing = w.x > p.x ? 1 : 0;
    // Each step lasts 12 frames; step 3 reuses the step 1 picture, so the gait runs 203, 235, 267,
    // 235.
    const int step = (w.params[kLurkerTimer] / 12) % 4;
    w.cellX = I16(step == 3 ? 235 : 203 + 32 * step);
    const int16_t ax = I16(w.x + 24 - 16 * w.facing);
    // The wall test is strictly greater and the floor test strictly less, so a tile equal to
    // kSolidTile counts as floor but not as wall.
    if (GetMapTile(ax, I16(w.y + 48)) > kSolidTile) {
        // A wall ahead: the leap poses again.
        w.params[kLurkerState] = kLurkerLeaping;
        // Restarting from 0, the first pose comes 8 frames later, with the lurker standing still
        // meanwhile.
        w.params[kLurkerTimer] = 0;
        w.params[kLurkerMoveX] = 0;
    } else if (GetMapTile(ax, I16(w.y + 56)) < kSolidTile) {
        // No floor ahead: back into the water.
        w.params[kLurkerState] = kLurkerJumpingBack;
        w.params[kLurkerTimer] = 0;
        // Triples the last walking step to 3 either way and throws it up at 7; below, gravity adds
        // 1 every other frame.
        w.params[kLurkerMoveX] = 3 * w.params[kLurkerMoveX];
        w.params[kLurkerMoveY] = -7;
        w.cellX = 197;
        w.cellY = 373;
    } else {
        w.params[kLurkerMoveX] = 1 - 2 * w.facing;
    }
}

void LurkerJumpBack(GameObject& w) {
    w.params[kLurkerMoveY] += w.params[kLurkerTimer] % 2;
    if (w.y > kWaterLine) {
        // Splashes only if at least partly on screen and not killed: five drops from x-4 to x+28,
        // 8 apart, with x speeds -2 to 2.
        if (w.x + 32 >= 0 && w.x <= 320 && w.group != kDeadGroup) {
            PlaySE(soundEffects[kSeWater]);
            for (int i = 0; i < 5; ++i) {
                CreateObject(kKindWaterDrop, I16(w.x - 4 + 8 * i), kWaterLine - 6, 8, 8, 0, i - 2);
            }
        }
        w.group = kDeadGroup;
    } else if (w.y + w.height > kWaterLine) {
        w.height = I16(kWaterLine - w.y);  // what is under the water is not drawn
    }
}

}  // namespace

void InitLeftSwooper(GameObject& s) {
    s.group = kGroupEnemy;
    s.hp = 4;
    s.power = 3;
    s.cellX = 160;
    s.cellY = 322;
    s.hitX = 8;
    s.params[kSwooperHomeX] = 32;
    // Set up with a home x of 32, it then takes the swooper's kind.
    s.kind = kKindSwooper;
}

void InitAimedShot(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.hp = 1;
    s.power = 2;
    s.cellX = 149;
    s.cellY = 86;
    const GameObject& p = Player();
    // AimAt fills the shot's params with per-frame steps towards the player's centre at speed 2.0.
    AimAt(s.x, s.y, I16(p.x + 16), I16(p.y + 16), 2.0, s.params);
}

void UpdateAimedShot(GameObject& s) {
    const int step = s.params[kAimStep];
    // Steps 0 to 3 are played in turn and wrap, so each four frames the shot covers their sum.
    s.MoveWithScroll(I16(s.params[kAimStepsX + step]), I16(s.params[kAimStepsY + step]));
    s.params[kAimStep] = (step + 1) % 4;
    if (ShotGone(s)) s.group = kDeadGroup;
}

void InitWaterLurker(GameObject& w) {
    w.group = kGroupEnemy;
    w.hp = 6;
    w.power = 3;
    w.cellX = 197;
    w.cellY = 373;
    w.params[kSlotContact] = kContactRecord;
}

void UpdateWaterLurker(GameObject& w) {
    const GameObject& p = Player();
    // A positive slot holds the kind of what struck it: slash, fire bottle and fire burst cost 2
    // hp, anything else 1.
    if (w.params[kSlotContact] > 0) {
        PlaySE(soundEffects[kSeHit]);
        const int attack = w.params[kSlotContact];
        w.hp = I16(w.hp -
                   ((attack == kKindSlash || attack == kKindFireBottle || attack == kKindFireBurst)
                        ? 2
                        : 1));
    }
    w.params[kSlotContact] = kContactRecord;
    // Moves by the speeds left from the last frame before the state code sets new ones.
    w.MoveWithScroll(I16(w.params[kLurkerMoveX]), I16(w.params[kLurkerMoveY]));
    switch (w.params[kLurkerState]) {
        case kLurkerEmerging: LurkerEmerge(w, p); break;
        case kLurkerClimbing: LurkerClimb(w); break;
        case kLurkerLeaping: LurkerLeap(w); break;
        case kLurkerWalking: LurkerWalk(w, p); break;
        case kLurkerJumpingBack: LurkerJumpBack(w); break;
        default: break;
    }
    w.params[kLurkerTimer] += 1;
    // Rebuilt every frame so the hit box follows the changing size: while emerging or cropped at
    // the water only the part above the line can be hit.
    w.hitX = 8;
    w.hitWidth = I16(w.width - 16);
    w.hitHeight = w.height;
}

void InitLurkerSpawner(GameObject& s) { s.group = kGroupZone; }

void UpdateLurkerSpawner(GameObject& s) {
    s.MoveWithScroll(0, 0);
    s.params[kLurkerSpawnerCycle] = (s.params[kLurkerSpawnerCycle] + 1) % 300;
    // Fires at cycle 10, so once per 300 frames while fewer than 30 objects exist; the lurker
    // starts with height 0 and grows out in LurkerEmerge.
    if (objectCount < 30 && s.params[kLurkerSpawnerCycle] == 10 && s.group != kDeadGroup) {
        CreateObject(kKindWaterLurker, s.x, s.y, 32, 0);
    }
}

void InitLurkerAmbush(GameObject& a) { a.group = kGroupZone; }

void UpdateLurkerAmbush(GameObject& a) {
    a.MoveWithScroll(0, 0);
    if (a.params[kAmbushStarted] == 0) {
        if (a.params[kSlotContact] == kContactTouched) a.params[kAmbushStarted] = 1;
        return;
    }
    // Spawns at timer 0, 100, up to 600, seven lurkers in all, each 144 left or right of x+48 at
    // the water line.
    if (a.params[kAmbushTimer] % 100 == 0) {
        const int side = 2 * RandomBelow(2) - 1;
        CreateObject(kKindWaterLurker, I16(a.x + 48 + 144 * side), kWaterLine, 32, 0);
    }
    // At 660 the ambush ends and leaves a lift 288 to the right of it at y 160.
    if (a.params[kAmbushTimer] >= 660) {
        a.group = kDeadGroup;
        CreateObject(kKindLift, I16(a.x + 288), 160, 64, 8);
    }
    a.params[kAmbushTimer] += 1;
}

void InitWaterDrop(GameObject& d) {
    d.group = kGroupOverlay;
    d.cellX = 312;
    d.cellY = I16(256 + 8 * RandomBelow(2));
    // Adds 2 to 6 of upward speed to whatever vertical speed was given at creation.
    d.params[kWaterDropMoveY] -= RandomBelow(5) + 2;
}

void UpdateWaterDrop(GameObject& d) {
    d.MoveWithScroll(I16(d.params[kWaterDropMoveX]), I16(d.params[kWaterDropMoveY]));
    // Gravity of 1 every other frame, paced by the global frame counter.
    d.params[kWaterDropMoveY] += frameCounter % 2;
    if (d.y > 208) d.group = kDeadGroup;
}

void InitCrumblingLedge(GameObject& l) {
    l.group = kGroupBackground;
    if (GetStageArea() == 3) {
        l.cellX = 48;
        l.cellY = 273;
    } else {
        l.cellX = 0;
        l.cellY = 289;
    }
    l.y = I16(l.y - 1);
}

void UpdateCrumblingLedge(GameObject& l) {
    l.MoveWithScroll(0, I16(l.params[kLedgeSpeed]));
    GameObject& p = Player();
    const int16_t foot = I16(p.y + p.hitY + p.hitHeight);
    // The player's feet are a flat line tested against the ledge's top 8 rows, so only feet inside
    // that band count.
    if (RectOverlap(l.x, l.y, I16(l.x + l.width), I16(l.y + 8), I16(p.x + p.hitX), foot,
                    I16(p.x + p.hitX + p.hitWidth), foot)) {
        p.params[kPlayerSupport] = 500;  // stands on a platform that carries it nowhere
        // Snapped every frame it stands there, so the player rides the ledge down as it falls.
        p.y = I16(l.y - 47);
        if (l.params[kLedgeState] == kLedgeResting) l.params[kLedgeState] = kLedgeShaking;
    }
    if (l.params[kLedgeState] == kLedgeShaking) {
        // Every other frame the picture moves one row up or down in turn; after five such moves,
        // about ten frames, the ledge starts to fall.
        if (frameCounter % 2 == 0) {
            l.cellY = I16(l.cellY + 2 * (l.params[kLedgeCount] % 2) - 1);
            l.params[kLedgeCount] += 1;
        }
        if (l.params[kLedgeCount] > 4) l.params[kLedgeState] = kLedgeFalling;
    }
    if (l.params[kLedgeState] == kLedgeFalling) {
        // The count keeps rising, so the fall speed grows by 1 every other frame, starting on the
        // first falling frame since the count is then 5.
        l.params[kLedgeSpeed] += l.params[kLedgeCount] % 2;
        l.params[kLedgeCount] += 1;
    }
    if (l.y > 240) l.group = kDeadGroup;
}

}  // namespace morvane
