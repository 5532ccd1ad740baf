// The scorpion's street (map3b_3): how the player walks and aims while the
// scorpion, the city street's boss, pushes along it.
#pragma once

#include "engine/MapData.h"
#include "pad_script.h"

namespace brennic_autopilot {

// On to the spot that starts the fight, then the fight's own walk; true
// when it set the pad. A retry varies `dipMargin` (0 to 59): where the
// player waits, not random moves.
bool ScorpionStreetWalk(Pad& p, const brennic::AreaData& area, double sx, int dipMargin);

// While the scorpion fights: the right gun on its core, then its head; the
// left one on the nearest of its bullets close by (they can be shot down),
// else with the right. True when it aimed.
bool AimAtScorpion(Pad& p, int aimMode);

}  // namespace brennic_autopilot
