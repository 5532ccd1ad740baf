// The owl's aimed shot; the sword sends it back.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class SmallRedBulletTask : public Character {
public:
    // From (x, y), its centre aimed at the target.
    SmallRedBulletTask(double x, double y, double targetX, double targetY, double speed);
    void Update() override;
};

}  // namespace oskvald
