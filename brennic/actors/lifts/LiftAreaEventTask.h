// The director of the lift shaft below the bouncer's arena: builds the
// three lifts, the swirlers and the bouncer, reshapes the ground, brightens
// the scene, sends flyers, and scrolls the view up once the player is at
// the top.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// States: 0 building (first update), 1 running, 2 scrolling up. Invisible,
// never hittable. Bound to the area it was built in: it removes itself at an
// area change so it never scrolls the next area's camera.
class LiftAreaEventTask : public Character {
public:
    LiftAreaEventTask(const MapObject& record, MapData* map);
    void Update() override;

    int32_t state = 0;
    MapObject swirlerRecord;
    int32_t area = 0;

private:
    void Build();
    void Run();
    void Brighten();
};

}  // namespace brennic
