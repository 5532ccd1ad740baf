// The pop-up thrower waits hidden until the player comes level and near,
// rises out of the ground and lobs a shot at the player every 82 frames
// while the player stays within reach. The late thrower waits until the
// player has passed it.
#include "kinds/Throwers.h"
#include "kinds/GroundPopUpThrower.h"
#include "objects/Chance.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"

namespace morvane {
namespace {

constexpr int kThrowReach = 180;

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Both tests are strict, so a player exactly 180 pixels away neither stops
// the throwing nor brings a resting thrower back.
bool BeyondThrowReach(const GameObject& t, const GameObject& p) {
    return p.x + 4 < t.x - kThrowReach || p.x + 4 > t.x + kThrowReach;
}

bool WithinThrowReach(const GameObject& t, const GameObject& p) {
    return p.x + 4 > t.x - kThrowReach && p.x + 4 < t.x + kThrowReach;
}

void Rise(GameObject& t, const GameObject& p) {
    int32_t& timer = t.params[kThrowerTimer];
    switch (timer) {
        case 0:
            t.cellX = 160;
            t.y = I16(t.y - 16);
            t.height = 32;
            break;
        case 8: t.cellX = 192; break;
        case 16:
            t.cellX = 224;
            t.width = 24;
            t.x = I16(t.x + 4);
            t.y = I16(t.y - 18);
            t.height = 50;
            t.hitX = 4;
            t.hitY = 8;
            t.hitWidth = 16;
            t.hitHeight = 40;
            t.group = kGroupEnemy;  // from now on it hurts and can be hurt
            break;
        case 32:
            timer = 35;
            t.params[kThrowerState] = kThrowerThrowing;
            break;
        default: break;
    }
    timer += 1;
    t.facing = p.x > t.x ? 0 : 1;
}

void Throw(GameObject& t, const GameObject& p) {
    t.facing = p.x + 4 > t.x ? 0 : 1;
    int32_t& timer = t.params[kThrowerTimer];
    if (timer < 38) {
        t.cellX = 224;
        if (BeyondThrowReach(t, p)) t.params[kThrowerState] = kThrowerResting;
    } else if (timer == 38) {
        t.cellX = 248;
    } else if (timer == 54) {
        t.cellX = 272;
        CreateObject(kKindThrownShot, I16(t.x - 4 + 24 * ((t.facing + 1) % 2)), I16(t.y + 10), 10,
                     10, t.facing, t.x - p.x + 4, -6);
    } else if (timer == 62) {
        timer = -20;
    }
    timer += 1;
}

}  // namespace

void InitPopUpThrower(GameObject& t) {
    t.group = kGroupOverlay;  // drawn, harmless while it hides
    t.hp = 2;
    t.power = 3;
    t.cellX = 64;
    t.cellY = 224;
}

void InitLatePopUpThrower(GameObject& t) {
    InitPopUpThrower(t);
    t.params[kThrowerState] = kThrowerWaitingToBePassed;
    t.kind = kKindPopUpThrower;
}

void UpdatePopUpThrower(GameObject& t) {
    t.MoveWithScroll(0, 0);
    const GameObject& p = Player();
    const bool level = p.y + 48 > t.y;
    switch (t.params[kThrowerState]) {
        case kThrowerWaitingToBePassed:
            if (level && p.x >= t.x + 90) t.params[kThrowerState] = kThrowerRising;
            break;
        case kThrowerWaiting:
            if (level && p.x > t.x - 120 && p.x < t.x + 120)
                t.params[kThrowerState] = kThrowerRising;
            break;
        case kThrowerRising: Rise(t, p); break;
        case kThrowerThrowing: Throw(t, p); break;
        case kThrowerResting:
            // Stays up and harmful, but throws only once the player is back.
            if (WithinThrowReach(t, p)) t.params[kThrowerState] = kThrowerThrowing;
            break;
        default: break;
    }
}

void InitThrownShot(GameObject& s) {
    s.group = kGroupEnemyShot;
    s.hp = 1;
    s.power = 2;
    s.cellX = 222;
    s.cellY = 151;
    s.facing = I16(s.params[kThrownFacing]);
    // The distance becomes a speed that covers it in 21 to 32 frames.
    s.params[kThrownSpeedX] = -s.params[kThrownSpeedX] / (21 + RandomBelow(12));
}

void UpdateThrownShot(GameObject& s) {
    s.MoveWithScroll(I16(s.params[kThrownSpeedX]), I16(s.params[kThrownSpeedY]));
    s.params[kThrownAge] += 1;
    s.params[kThrownSpeedY] += s.params[kThrownAge] % 2;
    if (s.y > 240) s.group = kDeadGroup;
}

}  // namespace morvane
