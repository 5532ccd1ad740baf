// The death burst that a destroyed object leaves, with its debris or, for
// one of the player's attacks, a small puff.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// An explosion makes debris only while the object list holds fewer.
constexpr int kDebrisObjectLimit = 48;

void InitExplosion(GameObject& obj);
void UpdateExplosion(GameObject& obj);
void InitDebris(GameObject& obj);
void UpdateDebris(GameObject& obj);
void InitPuff(GameObject& obj);
void UpdatePuff(GameObject& obj);

}  // namespace morvane
