// How the guns aim: each stick points its gun at a target of the hit list.
#pragma once

#include "engine/GameState.h"
#include "pad_script.h"

namespace brennic_autopilot {

// The sticks by their first axis: the left (x, y) aims the left gun, the
// right (z, rz) the right one.
constexpr int kLeftStick = 0;
constexpr int kRightStick = 2;

// No type spared.
constexpr int kSpareNone = -100;

// What the guns leave alone, and how a retry shares them out.
struct AimChoice {
    int aimMode;      // 0: a boss takes both guns; 1: the left keeps to the nearest; 2: both do
    int spareType;    // a type not shot at, kSpareNone for none
    bool spareShots;  // the flyers and their shots are let through
};

// Where the guns fire from.
inline double GunX() { return brennic::PlayerPosition.x + 10; }
inline double GunY() { return brennic::PlayerPosition.y - 8; }

// Points `stick` along (dx, dy); straight up for no direction.
void AimAxes(Pad& p, int stick, double dx, double dy);

// Each gun aims at a target of the hit list: the left at the nearest, the
// right at the one with the most life (a boss before its escort). With
// nothing to shoot at, the left gun points up and the right one ahead.
void Aim(Pad& p, const AimChoice& choice);

}  // namespace brennic_autopilot
