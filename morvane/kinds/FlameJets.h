// Wall flames that shoot out and draw back on a beat of 100 frames; the
// beat comes from the jet's height in the map, so jets at different heights
// take turns.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitFlameJet(GameObject& obj);
void InitFlameJetRight(GameObject& obj);
void UpdateFlameJet(GameObject& obj);

}  // namespace morvane
