// The swooper perches until the player or an attack comes near (or it is
// hurt), flies off, comes back from above the middle of the screen and
// hovers about its home x, dodging attacks and firing aimed shots.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitSwooper(GameObject& obj);
void UpdateSwooper(GameObject& obj);

}  // namespace morvane
