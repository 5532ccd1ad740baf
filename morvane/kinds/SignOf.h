// The sign of a step, which many kinds use to move one pixel towards a goal.
#pragma once

namespace morvane {

// -1, 0 or 1.
inline int SignOf(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace morvane
