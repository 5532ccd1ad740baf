// The leaper: jumps about near the player, throws three claws at the top
// of a jump that does not lead towards the player, and parries attacks
// that come close while it stands.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitLeaper(GameObject& obj);
void UpdateLeaper(GameObject& obj);
void InitLeaperGuard(GameObject& obj);
void UpdateLeaperGuard(GameObject& obj);
void InitLeaperShot(GameObject& obj);
void UpdateLeaperShot(GameObject& obj);

}  // namespace morvane
