// One of the three platforms of the lift shaft: rises through the shaft,
// wraps 288 pixels down when it leaves the view or the top, and breaks when
// a divided flyer bullet marks its signal.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// 86 x 14 on sheet "uplift"; its floor segment is (x, y)-(x + 80, y).
// Never hittable. Bound to the area it was built in (see TestLiftTask).
class UpLiftTask : public Character {
public:
    UpLiftTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    void Update() override;

    int32_t signal = 0;  // StageSignals slot 0..2 that carries its height
    int32_t line = -1;   // floor-line index, -1 when the table was full
    double floorY = -1.0;
    int32_t area = 0;

private:
    void Break();
};

}  // namespace brennic
