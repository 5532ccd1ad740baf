// A pop-up thrower that opens the floor under its feet when it appears, so
// that it can rise out of it.
#pragma once

#include <cstdint>

namespace morvane {

struct GameObject;

void InitGroundPopUpThrower(GameObject& obj);

}  // namespace morvane
