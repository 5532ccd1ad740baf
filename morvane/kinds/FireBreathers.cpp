// The fire-breather looks for the player once a second; when the player
// comes near it winds up, then breathes a flame every third frame for three
// seconds. Its flames grow as they fly and reflect the player's attacks.
#include "kinds/FireBreathers.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"

namespace morvane {
namespace {

constexpr int kLookEvery = 60;
constexpr int kReach = 160;
constexpr int kWindUpFrames = 80;
constexpr int kBreathFrames = 180;

int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

void InitFireBreather(GameObject& f) {
    f.group = kGroupEnemy;
    f.hp = 8;
    f.power = 3;
    f.cellY = 101;
    f.hitX = 4;
    f.hitY = 4;
    f.hitWidth = 24;
    f.hitHeight = 39;
    f.params[kBreatherTimer] =
        RandomBelow(kLookEvery);  // breathers placed together fall out of step
}

void UpdateFireBreather(GameObject& f) {
    f.MoveWithScroll(0, 0);
    const int px = Player().x;
    f.facing = f.x < px ? 0 : 1;
    f.cellX = I16(208 + 32 * f.params[kBreatherState]);
    int32_t& timer = f.params[kBreatherTimer];
    switch (f.params[kBreatherState]) {
        case kBreatherIdle:
            if (timer % kLookEvery == 0 && px > f.x - kReach && px < f.x + kReach) {
                timer = 0;
                f.params[kBreatherState] = kBreatherWindingUp;
            }
            break;
        case kBreatherWindingUp:
            if (timer >= kWindUpFrames) {
                timer = 0;
                f.params[kBreatherState] = kBreatherBreathing;
            }
            break;
        case kBreatherBreathing:
            if (timer >= kBreathFrames) {
                timer = 0;
                f.params[kBreatherBreath] = 0;
                f.params[kBreatherState] = kBreatherIdle;
            } else if (f.group != kDeadGroup) {
                f.params[kBreatherBreath] += 1;
                if (f.params[kBreatherBreath] % 3 == 0) {
                    CreateObject(kKindFlame, I16(f.x + 28 - 24 * f.facing), I16(f.y + 8), 0, 0, 0,
                                 4 * (1 - 2 * f.facing));
                }
            }
            break;
        default: break;
    }
    if (f.y > 256) f.group = kDeadGroup;
    timer += 1;
}

void InitFlame(GameObject& f) {
    f.group = kGroupEnemy;
    f.hp = 1;
    f.power = 4;
    f.params[kSlotContact] = kContactReflect;
}

void UpdateFlame(GameObject& f) {
    f.MoveWithScroll(I16(f.params[kFlameSpeedX]), 1);
    struct Step {
        int cellX, cellY, width, height, dx, dy;
    };
    // Each picture is larger and moved so that the flame grows around its
    // centre.
    static const Step kSteps[4] = {{219, 72, 6, 7, -3, -2},
                                   {236, 69, 8, 11, -1, -2},
                                   {304, 101, 12, 15, -2, -2},
                                   {304, 116, 16, 18, -2, -2}};
    const int age = f.params[kFlameAge];
    if (age >= 16) {
        f.group = kDeadGroup;
    } else if (age % 4 == 0) {
        const Step& s = kSteps[age / 4];
        f.cellX = I16(s.cellX);
        f.cellY = I16(s.cellY);
        f.width = I16(s.width);
        f.height = I16(s.height);
        f.x = I16(f.x + s.dx);
        f.y = I16(f.y + s.dy);
    }
    f.hitWidth = f.width;
    f.hitHeight = f.height;
    f.params[kFlameAge] += 1;
}

}  // namespace morvane
