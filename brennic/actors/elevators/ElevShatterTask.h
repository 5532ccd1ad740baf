// A wall that falls in across the shaft once the view reaches it and
// releases two wall tanks; when both are finished the area ends.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// States: 0 closing, 1 the tanks' fight. Its frame counter counts only the
// frames in which the view is at or past x 1920. Never hittable.
class ElevShatterTask : public Character {
public:
    ElevShatterTask(const MapObject& record, MapData* map);
    ~ElevShatterTask() override;
    ElevShatterTask(const ElevShatterTask&) = delete;
    ElevShatterTask& operator=(const ElevShatterTask&) = delete;

    void Update() override;
    // `strips` strips of 32 x 4 stacked down from the position.
    void Draw() override;

    // A tank is finished when its life reads -100; a tank the factory could
    // not build counts as finished, so the area cannot hang on it.
    static bool Finished(const Character* tank);

    uint8_t state = 0;
    uint8_t strips = 0;
    std::unique_ptr<Character> leftTank;
    std::unique_ptr<Character> rightTank;
    MapObject tankRecord;

private:
    Character* BuildTank(int32_t tankX);
};

}  // namespace brennic
