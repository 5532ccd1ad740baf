// The rotor that the first form of the Vespa boss loses when it climbs out of
// the view: it falls to the right, spinning and flickering, until it has
// left the bottom of the arena.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class MapData;

// `value` = angle in radians; `speedY` = fall speed. Drawn at its map
// position as a screen position (the arena stands at camera (0, 0)).
class FallingRotarTask : public Character {
public:
    FallingRotarTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;
};

}  // namespace brennic
