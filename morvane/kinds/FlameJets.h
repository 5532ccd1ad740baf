// Wall flames that shoot out and draw back on a beat of 100 frames; the
// beat comes from the jet's height in the map, so jets at different heights
// take turns.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// The slots (params) of these kinds, which the tests read too.
enum FlameJetSlot : int {
    kJetState = 0,  // a FlameJetState
    kJetBeat = 2,   // where in the cycle it starts
    kJetFullLength = 5,
    kJetRightward = 6,  // 1 for a jet that extends to the right
};
enum FlameJetState : int { kJetExtending = 0, kJetRetracting = 1, kJetWaiting = 3 };

void InitFlameJet(GameObject& obj);
void InitFlameJetRight(GameObject& obj);
void UpdateFlameJet(GameObject& obj);

}  // namespace morvane
