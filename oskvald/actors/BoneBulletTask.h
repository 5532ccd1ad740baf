// A spinning bone thrown by a skeleton; the sword sends it back.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class BoneBulletTask : public Character {
public:
    BoneBulletTask(double x, double y, double speed);
    void Update() override;
};

}  // namespace oskvald
