// The fourth boss: a phantom that fades in at a random place, bobs, and
// either fades out again, drops an orb that sheds shots, or throws four
// flames that bounce about the room. Its own picture.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

constexpr const char* kBoss4Picture = "graphics\\boss4.png";

void InitBoss4(GameObject& obj);
void UpdateBoss4(GameObject& obj);
void InitBoss4Orb(GameObject& obj);
void UpdateBoss4Orb(GameObject& obj);
void InitBoss4Fireball(GameObject& obj);
void UpdateBoss4Fireball(GameObject& obj);
void InitBoss4Homer(GameObject& obj);
void UpdateBoss4Homer(GameObject& obj);
void InitBoss4Flame(GameObject& obj);
void UpdateBoss4Flame(GameObject& obj);

}  // namespace morvane
