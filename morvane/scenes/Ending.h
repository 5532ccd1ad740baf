// The ending: the picture, the texts and the ending tune, then the start of
// the second round.
#pragma once

namespace morvane {

constexpr const char* kEndingPicture = "graphics\\ending.png";
// The ending ends by itself after this frame, and ATTACK ends it only after
// kEndingAttackFrom once the tune has stopped.
constexpr int kEndingLastFrame = 3500;
constexpr int kEndingAttackFrom = 2080;

// Discards every object but the player and the held weapon, fades out and
// plays the timeline until it ends, Esc is held or the window closes.
// Returns 0.
int RunEnding();

}  // namespace morvane
