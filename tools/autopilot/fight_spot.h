// Holding the fight's spot once the view has stopped at the area's end:
// the player steps away from a shot or an enemy closing in; with nothing
// close, it crouches (a smaller target) or walks back to the spot.
#pragma once

#include "pad_script.h"

namespace brennic_autopilot {

class FightSpot {
public:
    // Holds the player (screen x `sx`) at the screen x `hold`; only where
    // `mayDodge` does it step away from anything or crouch.
    void Hold(Pad& p, double sx, double hold, bool mayDodge);

private:
    // +1 to step right, -1 left, 0 when nothing is about to hit the player
    // standing at map x `px` (its centre).
    static int Threat(double px);

    int beamRun_ = 0;  // the way the player runs from the beam, 0 while none charges
};

}  // namespace brennic_autopilot
