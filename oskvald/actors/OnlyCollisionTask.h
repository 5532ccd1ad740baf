// The big bird's lower body: a box among the enemy shots that hurts the
// player on contact and cannot be hurt.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class OnlyCollisionTask : public Character {
public:
    OnlyCollisionTask(double x, double y);
};

}  // namespace oskvald
