// The missile a serpent body segment launches: it flies up, slows near the
// top of the screen and bursts into a fan of five fireballs at the player.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `speedY` = vertical speed (-5 at launch).
class HermesSpreaderTask : public Character {
public:
    HermesSpreaderTask(int32_t p, MapData* map, int32_t x, int32_t y);
    void Update() override;

    MapObject fireRecord;  // type 50, parameter 12; x, y, w, h per shot

private:
    void Burst();
};

}  // namespace brennic
