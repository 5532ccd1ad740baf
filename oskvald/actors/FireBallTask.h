// A fireball breathed by the big bird; the sword sends it back.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class FireBallTask : public Character {
public:
    // Angle in radians from straight up, clockwise on the screen.
    FireBallTask(double x, double y, double angle);
    void Update() override;
};

}  // namespace oskvald
