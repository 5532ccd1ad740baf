#include "lift_shaft.h"

#include "aim.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "game_queries.h"
#include "screen.h"

namespace brennic_autopilot {

using namespace brennic;

namespace {

// Frames for a lift to go by the player waiting beside the shaft: the
// first from the area's start, another after a lift has broken.
constexpr long long kFirstLiftGoesBy = 150;
constexpr long long kNextLiftGoesBy = 300;
// Screen x beside the shaft, and on the next lift.
constexpr double kBesideShaft = 114;
constexpr double kOnNextLift = 195;
// Above this map y the player is at the shaft's top, where the lift spans
// map x 160 to 240; the player's centre keeps this far inside it.
constexpr double kShaftTop = 256;
constexpr double kLiftLeft = 160, kLiftRight = 240;
constexpr double kLiftInset = 14;
// Below this map y the bouncer is still spared.
constexpr double kBouncerSparedBelow = 300;

}  // namespace

double LiftShaft::Hold(long long frame, long long sinceAreaStart) const {
    const bool letOnePass = sinceAreaStart < kFirstLiftGoesBy ||
                            (brokenFrame_ >= 0 && frame - brokenFrame_ < kNextLiftGoesBy);
    return letOnePass ? kBesideShaft : kOnNextLift;
}

bool LiftShaft::KeepToLift(Pad& p) {
    if (PlayerPosition.y < kShaftTop) {
        const double centre = PlayerCentreX();
        if (centre > kLiftRight - kLiftInset) {
            p.left = true;
            return true;
        }
        if (centre < kLiftLeft + kLiftInset) {
            p.right = true;
            return true;
        }
    }
    return false;
}

void LiftShaft::Watch(long long frame) {
    if (HasTask(kTypeUpLiftBroken) && !sawBrokenLift_) {
        sawBrokenLift_ = true;
        brokenFrame_ = frame;
    }
}

int LiftShaft::SpareType() {
    return PlayerPosition.y > kBouncerSparedBelow ? kTypeBouncer : kSpareNone;
}

}  // namespace brennic_autopilot
