// The death burst that a destroyed object leaves, with its debris or, for
// one of the player's attacks, a small puff.
#include "kinds/Effects.h"
#include "app/Resources.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"

namespace morvane {

namespace {

// An explosion left by one of the player's attacks makes a puff.
constexpr int32_t kFromAttack = kGroupAttack;

struct DebrisPiece {
    int32_t row, mirror, dx, dy;
};
constexpr DebrisPiece kDebrisPieces[] = {
    {80, 0, -1, -1}, {80, 1, 1, -1}, {85, 0, -1, 1}, {85, 1, 1, 1}};
constexpr int32_t kDebrisLife = 7;
constexpr int32_t kPuffLastAge = 3;

}  // namespace

void InitExplosion(GameObject& e) {
    e.group = kGroupZone;
    if (e.params[kExplosionGroup] != kFromAttack) PlaySE(soundEffects[kSeDestroy]);
}

void UpdateExplosion(GameObject& e) {
    if (e.group != kDeadGroup) {
        if (e.params[kExplosionGroup] == kFromAttack) {
            CreateObject(kKindPuff, e.x, static_cast<int16_t>(e.y - 1), 6, 6);
        } else if (objectCount < kDebrisObjectLimit) {
            for (const DebrisPiece& d : kDebrisPieces) {
                CreateObject(kKindDebris, e.x, e.y, 5, 5, 0, d.row, d.mirror, d.dx, d.dy, 0);
            }
        }
    }
    e.group = kDeadGroup;
}

void InitDebris(GameObject& d) {
    d.group = kGroupEffect;
    d.cellX = 144;
    d.cellY = static_cast<int16_t>(d.params[kDebrisRow]);
    d.facing = static_cast<int16_t>(d.params[kDebrisMirror]);
}

void UpdateDebris(GameObject& d) {
    d.MoveWithScroll(static_cast<int16_t>(d.params[kDebrisMoveX]),
                     static_cast<int16_t>(d.params[kDebrisMoveY]));
    d.params[kDebrisAge] += 1;
    if (d.params[kDebrisAge] >= kDebrisLife) d.group = kDeadGroup;
}

void InitPuff(GameObject& p) {
    p.group = kGroupEffect;
    p.cellX = 149;
    p.cellY = 80;
}

void UpdatePuff(GameObject& p) {
    p.MoveWithScroll(0, 0);
    if (p.params[kPuffAge] == kPuffLastAge) p.group = kDeadGroup;
    p.params[kPuffAge] += 1;
}

}  // namespace morvane
