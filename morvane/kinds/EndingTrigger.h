// The zone the final boss leaves behind: once it has waited, standing in it
// plays the ending and starts the game again from the first stage in round 2.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// How old the ending zone must be to start the ending.
constexpr int kEndingTriggerDelay = 200;

// What follows the ending: round 2 from the first stage file with the boss
// state cleared, 5:00 on the timer and the player set up again at
// (16, 128); lives, score and weapons are kept.
// The trigger's slot (params): the frames it has counted.
enum EndingTriggerSlot : int { kEndingTimer = 1 };

void StartSecondRound();

void InitEndingTrigger(GameObject& obj);
void UpdateEndingTrigger(GameObject& obj);

}  // namespace morvane
