// The wall crawler: drops from the top of the shaft, and on meeting a wall
// of the first tile layer turns and runs along it, dropping again at its end.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// `speedX` = draw angle (radians). The position is the centre. States: 0
// falling, 1 running left, 2 running right, 4 turning toward `nextState`.
class TracerTask : public Character {
public:
    TracerTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    uint8_t state = 0;
    uint8_t nextState = 0;
    uint8_t wallLeft = 0, wallRight = 0;
    uint8_t flash = 0;
    int32_t lastLife = 38;

private:
    bool TileAt(double px, double py) const;
    void StartTurn(uint8_t next);
};

}  // namespace brennic
