// The white-out of the final boss's death: the screen brightens to white
// over about two seconds, holds, and clears again.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class SapiensWhiteOutTask : public Character {
public:
    SapiensWhiteOutTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t alpha = 0;
};

}  // namespace brennic
