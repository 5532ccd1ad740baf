// A feather shot from the big bird's wings, drawn turned along its flight;
// the sword sends it back.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class FeatherBulletTask : public Character {
public:
    // Angle in radians from straight up, clockwise on the screen.
    FeatherBulletTask(double x, double y, double angle);
    void Draw() override;
    void Update() override;

    double angle = 0.0;
};

}  // namespace oskvald
