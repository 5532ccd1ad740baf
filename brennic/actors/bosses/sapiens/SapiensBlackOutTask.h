// The black-out that ends stage 5: once the escaping elevator has carried
// the view deep enough it reddens the screen, then fades picture and sound
// out, tells the boss to go, and after two more seconds ends the stage play
// toward the ending stage. It never removes itself.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

class SapiensBlackOutTask : public Character {
public:
    SapiensBlackOutTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    int32_t redAlpha = 0;
    int32_t blackAlpha = 0;
    int32_t volume = 255;
    int32_t areaHeight = 0;  // pixels
};

}  // namespace brennic
