// The death burst that a destroyed object leaves, with its debris or, for
// one of the player's attacks, a small puff.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// An explosion makes debris only while the object list holds fewer.
constexpr int kDebrisObjectLimit = 48;

// The slots (params) of these kinds, which the tests read too.
enum ExplosionSlot : int { kExplosionGroup = 1 };  // the group of the object destroyed
enum DebrisSlot : int {
    kDebrisRow = 1,  // its cell's y
    kDebrisMirror = 2,
    kDebrisMoveX = 3,
    kDebrisMoveY = 4,
    kDebrisAge = 6,
};
enum PuffSlot : int { kPuffAge = 1 };

void InitExplosion(GameObject& obj);
void UpdateExplosion(GameObject& obj);
void InitDebris(GameObject& obj);
void UpdateDebris(GameObject& obj);
void InitPuff(GameObject& obj);
void UpdatePuff(GameObject& obj);

}  // namespace morvane
