// The lift shaft (map3b_1): the player rides the lifts up, and the
// recording rides a broken one.
#pragma once

#include "pad_script.h"

namespace brennic_autopilot {

class LiftShaft {
public:
    // Where the player holds (screen x): beside the shaft until the first
    // lift has gone up, then onto the next one (so that a lift rises above
    // the player). After a lift has broken (the player falls back down),
    // again beside the shaft until a lift has gone by, so that the lift the
    // player rides has another above it that leaves over the top.
    double Hold(long long frame, long long sinceAreaStart) const;

    // At the shaft's top, where the bouncer is fought, the player keeps to
    // the lift; true when it set the pad.
    static bool KeepToLift(Pad& p);

    // After the frame's walk: notes the first lift to break.
    void Watch(long long frame);

    // The flyers and their shots are let through until their split shots
    // have broken a lift. The long-ending run spares no flyer: the shots it
    // lets through cost life it has no spare for.
    bool SpareFlyers(bool longEnding) const { return !sawBrokenLift_ && !longEnding; }
    // The bouncer that ends the area is spared until the lifts have
    // carried the player up.
    static int SpareType();

private:
    bool sawBrokenLift_ = false;
    long long brokenFrame_ = -1;
};

}  // namespace brennic_autopilot
