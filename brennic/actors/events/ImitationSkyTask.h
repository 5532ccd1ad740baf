// The boar stage's sky and director: a parallax sky of slanted rays and
// bands, the scroll-lock and camera-height changes of the area, rolling
// and dropping rocks, the boar boss and the splash when the player lands
// in the water.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Draw layer 28 until the splash, then 0 (no longer drawn). It leaves at
// the first area change, which shifts its y.
class ImitationSkyTask : public Character {
public:
    ImitationSkyTask(const MapObject& record, MapData* map);
    void Update() override;
    void Draw() override;

    static constexpr int kStripCount = 20;
    static constexpr int32_t kBossStarted = 200;  // rock record parameter once the boar is out

    double strips[kStripCount] = {};  // screen x of each ray
    int32_t lastCameraX = 0;
    int32_t cameraStep = 0;
    int32_t lineColor = 0;
    double startY = 0.0;
    MapObject rockRecord;
    int32_t drops = 0;

private:
    void Direct();
};

}  // namespace brennic
