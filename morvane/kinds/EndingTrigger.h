// The zone the final boss leaves behind: once it has waited, standing in it
// plays the ending and starts the game again from the first stage in round 2.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// How old the ending zone must be to start the ending.
constexpr int kEndingTriggerDelay = 200;

void InitEndingTrigger(GameObject& obj);
void UpdateEndingTrigger(GameObject& obj);

}  // namespace morvane
