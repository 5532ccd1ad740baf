// A rolling, bouncing rock. Shot down it breaks into six pieces of its own
// sheet that fall for 24 frames and vanish with it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class FallingObjectTask;
class MapData;

// `value` = x speed, `speedX` = y speed, `param` = angle in degrees. The
// position is the centre of the 32 x 32 rock.
class RockTask : public Character {
public:
    RockTask(const MapObject& record, MapData* map);
    ~RockTask() override;
    RockTask(const RockTask&) = delete;
    RockTask& operator=(const RockTask&) = delete;

    void Update() override;
    void Draw() override;

    static constexpr int kPieceCount = 6;

    double floorY = -1.0;
    int32_t floorIndex = -1;
    uint8_t broken = 0;
    uint8_t flash = 0;
    int32_t lastLife = 20;
    int32_t maxFall = 6;
    double lastBounceY = -1.0e9;  // no bounce yet: the first one is always allowed
    double spin = 4.0;            // degrees per frame
    std::unique_ptr<FallingObjectTask> pieces[kPieceCount];

private:
    void Roll();
    void Break();
};

}  // namespace brennic
