// The pop-up gunner, which opens to fire a fan of three straight shots and
// reflects the player's attacks while it is shut, and that straight shot;
// the turret, which opens to fire a shot aimed at the player.
#include "kinds/Turrets.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"

namespace morvane {

namespace {

// Three enemy kinds run frame by frame, each keeping its counters in params. The gunner steps
// closed, moving, open and back, switching hit box and contact mode with the state, and emits a
// fan of bullets whose power and speeds it writes into their slots. The bullet moves by those
// speeds until it leaves a margin around the screen or records a touch. The turret loops over 120
// frames, widening to fire an aimed shot and shrinking back.
int16_t I16(int v) { return static_cast<int16_t>(v); }

constexpr int kGunnerReach = 128;      // the player's centre must be nearer than this
constexpr int kGunnerLookEvery = 100;  // frames of the timer between looks
constexpr int kShotPower = 2;

}  // namespace

void InitEnemyBullet(GameObject& b) {
    b.group = kGroupEnemyShot;
    b.hp = 1;
    b.power = static_cast<int8_t>(b.params[kBulletPower]);
    b.cellX = 149;
    b.cellY = 86;
}

void UpdateEnemyBullet(GameObject& b) {
    // Tested before the move, so a bullet marked dead still takes this frame's step.
    if (b.x > 336 || b.x < -23 || b.y > 256 || b.y < -23 ||
        b.params[kSlotContact] == kContactTouched) {
        b.group = kDeadGroup;
    }
    b.MoveWithScroll(I16(b.params[kBulletSpeedX]), I16(b.params[kBulletSpeedY]));
}

void InitPopUpGunner(GameObject& g) {
    g.group = kGroupEnemy;
    g.hp = 1;
    g.power = 3;
    g.cellY = 144;
    g.hitX = 3;
    g.hitWidth = 18;
}

void UpdatePopUpGunner(GameObject& g) {
    g.MoveWithScroll(0, 0);
    const int playerCentre = Player().x + 16;
    const int centre = g.x + 12;
    g.facing = centre < playerCentre ? 0 : 1;
    // Set before the switch, so a state change shows in the picture one frame later.
    g.cellX = I16(136 + 24 * g.params[kGunnerState]);
    int32_t& timer = g.params[kGunnerTimer];
    switch (g.params[kGunnerState]) {
        case kGunnerClosed:
            g.hitY = 8;
            g.hitHeight = 16;
            g.params[kSlotContact] = kContactReflect;
            // The timer runs on while shut, so after a cycle closes at 30 the next look comes at
            // 100, then every 100 frames.
            if (playerCentre > centre - kGunnerReach && playerCentre < centre + kGunnerReach &&
                timer % kGunnerLookEvery == 0) {
                g.params[kGunnerState] = kGunnerMoving;
                timer = 0;
            }
            break;
        case kGunnerMoving:
            g.hitY = 4;
            g.hitHeight = 20;
            g.params[kSlotContact] = kContactReflect;
            // After a look the timer is 1 here; it opens at 5, and coming back from open at 26 it
            // shuts at 30.
            if (timer == 5) g.params[kGunnerState] = kGunnerOpen;
            if (timer == 30) g.params[kGunnerState] = kGunnerClosed;
            break;
        case kGunnerOpen:
            g.hitY = 0;
            g.hitHeight = 24;
            g.params[kSlotContact] = 0;  // open, it can be hurt
            if (timer == 17 && g.group != kDeadGroup) {
                g.params[kGunnerShotSpeedX] = g.facing == 0 ? 2 : -2;
                const int16_t sx = I16(g.x + 16 - 15 * g.facing), sy = I16(g.y + 2);
                // The values after the size match the bullet's slots 0 to 3: unused, power, x
                // speed, and a dy of -2, 0 or 2.
                for (int dy = -2; dy <= 2; dy += 2) {
                    CreateObject(kKindEnemyBullet, sx, sy, 7, 7, 0, kShotPower,
                                 g.params[kGunnerShotSpeedX], dy, 0, 0);
                }
            }
            if (timer == 25) g.params[kGunnerState] = kGunnerMoving;
            break;
        default: break;
    }
    timer += 1;
}

void InitTurret(GameObject& t) {
    t.group = kGroupEnemy;
    t.power = 2;
    t.cellX = 232;
    t.cellY = 376;
    t.facing = t.x + 12 < Player().x + 16 ? 0 : 1;
}

void UpdateTurret(GameObject& t) {
    t.MoveWithScroll(0, 0);
    const int time = t.params[kTurretTimer];
    // Facing is frozen from 45 to 60 so the 8-pixel shift made at 45 is undone with the same
    // facing at 60.
    if (time < 45 || time > 60) t.facing = t.x + 12 < Player().x + 16 ? 0 : 1;
    if (time == 30) {
        t.cellX = 256;
    } else if (time == 45) {
        // Open: 8 pixels wider on the side it faces.
        t.cellX = 280;
        t.width = 32;
        t.x = I16(t.x - 8 * t.facing);
        // The shot starts at x+24 when facing right (facing 0) and at x when facing left.
        if (t.group != kDeadGroup && t.x + 24 > -16 && t.x < 336) {
            CreateObject(kKindAimedShot, I16(t.x + 24 * ((t.facing + 1) % 2)), I16(t.y + 6), 7, 7);
        }
    } else if (time == 60) {
        t.cellX = 232;
        t.width = 24;
        t.x = I16(t.x + 8 * t.facing);
    }
    t.params[kTurretTimer] = (time + 1) % 120;
}

}  // namespace morvane
