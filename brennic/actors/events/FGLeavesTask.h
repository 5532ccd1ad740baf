// A foreground layer of leaves that slides against the camera faster than
// the map, so it seems nearer than the scene.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Drawn with the default draw, mirrored when the record parameter is not 0.
class FGLeavesTask : public Character {
public:
    FGLeavesTask(const MapObject& record, MapData* map);
    void Update() override;

    int32_t lastCameraX = 0;
    int32_t cameraStep = 0;  // the camera's move since the previous update
};

}  // namespace brennic
