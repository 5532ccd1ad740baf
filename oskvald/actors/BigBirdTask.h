// The big bird, the stage's boss: it drops in, hovers across the one-screen
// arena, fans out feather shots, dives and breathes fire, and ends the stage
// with a long burst of flames and feathers when its life is gone.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class OnlyCollisionTask;

class BigBirdTask : public Character {
public:
    BigBirdTask(MapData* map, const MapObject& record);
    void Draw() override;
    void Update() override;

    int pose = 0;           // wing picture 0..3
    double hoverY = 0.0;    // the height it bobs around
    int attackCounter = 0;  // steps of the feather attack, 0 when idle
    int glow = 0;           // radius of the fire glow
    int lastHit = -1;       // hitReceived of the previous frame
    int flash = 0;          // frames of the red hurt flash
    OnlyCollisionTask* body = nullptr;

private:
    void RunState();
    void DeathFlame();
    void FeatherBurst();
};

}  // namespace oskvald
