// The crushing block that falls from where it was made to the first tile
// below and climbs back, and the chain it hangs from.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too.
enum CrusherSlot : int {
    kCrusherSpeed = 2,
    kCrusherAge = 4,
    kCrusherTop = 6,  // where it rises back to
    kCrusherExtra = 7,
};
enum CrusherChainSlot : int { kChainCrawl = 1, kChainCrusher = 5 };  // its crusher's ObjectRef

void InitCrusher(GameObject& obj);
void InitFastCrusher(GameObject& obj);  // becomes a faster kind-52 crusher
void UpdateCrusher(GameObject& obj);
void InitCrusherChain(GameObject& obj);
void UpdateCrusherChain(GameObject& obj);

}  // namespace morvane
