// The crushing block that falls from where it was made to the first tile
// below and climbs back, and the chain it hangs from.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitCrusher(GameObject& obj);
void InitFastCrusher(GameObject& obj);  // becomes a faster kind-52 crusher
void UpdateCrusher(GameObject& obj);
void InitCrusherChain(GameObject& obj);
void UpdateCrusherChain(GameObject& obj);

}  // namespace morvane
