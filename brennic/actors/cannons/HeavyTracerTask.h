// One of the four heavy tracers of the shaft's guardian machine. It enters
// from above to its corner, then, told by its controller, turns, moves to
// the next corner and spins in place spraying fire balls. Owned and driven
// by ControlHeavyTracerTask.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// Modes: 0 idle, 1 waiting after a turn, 2 turning, 3 moving, 4 spinning
// fire, 5 entering, 6 dying. Corners 1..4 lie on y 1208 at x 824, 888, 968
// and 1032; corners 5..8 lie 128 pixels above them.
class HeavyTracerTask : public Character {
public:
    // A tracer of kind 0..3 (heading for corner kind + 1) at (x, y), the
    // position being its centre.
    HeavyTracerTask(MapData* map, int32_t kind, int32_t x, int32_t y);
    void Update() override;
    void Draw() override;

    // Chooses the next corner and the angle to face for a move of turn type
    // 1..3 at the given speed (3.6 is the lone tracer's own table).
    void Plan(int32_t turnType, double speed, int32_t turnFrames);

    bool Alive() const { return mode != 6; }
    bool IdleOrDead() const { return mode == 0 || mode == 6; }

    // The map point of corner 1..8.
    static double CornerX(int32_t corner);
    static double CornerY(int32_t corner);

    double angle = 0.0;
    double targetAngle = 0.0;
    double turnStep = 0.0;
    MapObject fanRecord;
    double speed = 2.0;
    int32_t turnFrames = 10;
    int32_t kind = 0;
    int32_t mode = 5;
    int32_t corner = 0;
    int32_t nextCorner = 0;
    int32_t deathCounter = 0;
    int32_t counter = 0;
    uint8_t flash = 0;
    int32_t lastLife = 200;

private:
    void Enter();
    void Move();
    void Spin();
    void Die();
    void FireBall();
};

}  // namespace brennic
