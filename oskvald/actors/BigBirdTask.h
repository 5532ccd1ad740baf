// The big bird, the stage's boss: it drops in, hovers across the one-screen
// arena, fans out feather shots, dives and breathes fire, and ends the stage
// with a long burst of flames and feathers when its life is gone.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class OnlyCollisionTask;

// The bird's states, kept in Character::state by these numbers.
enum class BigBirdState : int {
    kEntrance = 0,  // waits above the arena, starts the boss tune
    kDrop = 1,      // drops in, slowing down
    kHover = 2,     // bobs across the arena; the feather attack
    kDive = 3,      // rises, then dives
    kPullUp = 4,
    kBreath = 5,  // breathes fire at the player, once or twice
    kClimb = 6,
    kLevelOff = 7,  // back to hovering
    kDying = 9,     // flickers in flames and feathers
    kGone = 10,     // the last burst, then the stage clear
};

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

    BigBirdState State() const { return static_cast<BigBirdState>(state); }

private:
    void Enter(BigBirdState next) { state = static_cast<int>(next); }
    void RunState();
    void Entrance();
    void Drop();
    void Hover();
    void FeatherAttack();
    void Dive();
    void PullUp();
    void Breath();
    void Climb();
    void LevelOff();
    void Dying();
    void Gone();
    void DeathFlame();
    void FeatherBurst();
};

}  // namespace oskvald
