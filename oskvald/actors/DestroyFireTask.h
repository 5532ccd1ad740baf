// A small burst of flame left where an enemy dies.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class DestroyFireTask : public Character {
public:
    DestroyFireTask(double x, double y);
    void Update() override;
};

}  // namespace oskvald
