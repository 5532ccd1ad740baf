// How the autopilot plays each sample area: where on the screen it holds
// the area's fight, whether it dodges there, and the areas with tactics of
// their own. Looked up by the area file's name (map1_1 ...).
#pragma once

#include <string>

namespace brennic_autopilot {

enum class Tactic {
    kPlain,           // walk right to the area's end, then hold the fight's spot
    kLiftShaft,       // map3b_1: ride the lifts up (lift_shaft.h)
    kScorpionStreet,  // map3b_3: the scorpion's dips (scorpion_street.h)
};

struct AreaPlan {
    const char* area;  // the area file's name, "" for every other area
    double hold;       // the player's screen x in the fight
    bool mayDodge;     // steps away from shots, and tries move the spot
    Tactic tactic;
};

inline const AreaPlan& PlanFor(const std::string& datPath) {
    static const AreaPlan kPlans[] = {
        // The waterfall shaft: no room to dodge.
        {"map2_3", 150, false, Tactic::kPlain},
        // Over the cliff's edge.
        {"map3_1", 290, true, Tactic::kPlain},
        // Beside the shaft, then on the lifts (the spot is the shaft's).
        {"map3b_1", 150, false, Tactic::kLiftShaft},
        // Ahead of the boss's push.
        {"map3b_3", 230, true, Tactic::kScorpionStreet},
    };
    static const AreaPlan kAnyOther = {"", 150, true, Tactic::kPlain};
    for (const AreaPlan& plan : kPlans)
        if (datPath.find(plan.area) != std::string::npos) return plan;
    return kAnyOther;
}

}  // namespace brennic_autopilot
