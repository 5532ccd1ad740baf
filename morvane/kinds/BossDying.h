// What the bosses share while they die: the flicker with its bursts, and
// the stage-clear item with the score once the dying time is up.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

// How long a boss flickers and bursts before it leaves the stage-clear
// item.
constexpr int kBossDyingFrames = 122;

// On frames where frameCounter is a multiple of 3 the object is hidden
// (group 9) and an explosion bursts at a random point on it, the height
// offset drawn before the width offset; on other frames it is drawn and
// harmless (group 6).
void FlickerAndBurst(GameObject& o);

// The end of a boss's dying: the stage-clear item at (152, itemY), hp 0
// (the removal pass then takes it without score or drop, as its group is
// no longer the enemies') and its score added to score[1].
void LeaveStageGoal(GameObject& b, int16_t itemY);

}  // namespace morvane
