// The autopilot's time limits, each unit named once. The game runs 60
// frames a second; the stretches without progress (progress.h) are counted
// in frames, and a recording may hold none longer than a minute (the
// progress CTest's limit, which brennic-progress prints with its measure).
#pragma once

namespace brennic_autopilot {

constexpr long long kFramesPerSecond = 60;
// The longest stretch without progress a recording may hold.
constexpr long long kStillLimit = 60 * kFramesPerSecond;
// Without progress for this long, the player presses on (a screen further
// or to the area's end, hits or not).
constexpr long long kPressOnAfter = 25 * kFramesPerSecond;
// Without progress for this long, a line of the long-ending run goes back
// to a checkpoint like one hit too hard.
constexpr long long kBackToCheckpointAfter = 50 * kFramesPerSecond;
static_assert(kPressOnAfter < kBackToCheckpointAfter && kBackToCheckpointAfter < kStillLimit,
              "a line presses on, then goes back, before a recording stands about too long");

}  // namespace brennic_autopilot
