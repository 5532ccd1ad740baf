// The patriot: a flying boss at the right end of an area. It drops in from
// above, swings out two pods, and then cycles: move, spin and open the
// hatch, cross the screen dropping springers, close, chase the player while
// the pods spray fire. Destroyed, it bursts and ends the area.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;
class PatriotOptionTask;
class PatriotHatchBackTask;

// `param`, `value` = target screen x and y of a move; `speedX`, `speedY` =
// velocity; `cellY` = hatch opening (0 to 64).
// States: 0 waiting above, 1 descending, 2 moving, 3 spinning and opening,
// 4 closing, 5 chasing, 8 dying.
class PatriotTask : public Character {
public:
    PatriotTask(const MapObject& record, MapData* map);
    ~PatriotTask() override;
    PatriotTask(const PatriotTask&) = delete;
    PatriotTask& operator=(const PatriotTask&) = delete;

    void Update() override;
    void Draw() override;

    uint8_t state = 0;
    uint8_t nextState = 0;
    uint8_t dropping = 0;
    uint8_t flash = 0;
    int32_t moveFrames = 30;
    int32_t lastLife = 945;
    uint8_t chased = 0;  // the first chase is over
    std::unique_ptr<PatriotOptionTask> leftPod;
    std::unique_ptr<PatriotOptionTask> rightPod;
    std::unique_ptr<PatriotHatchBackTask> hatch;

private:
    void StartMove(double targetX, double targetY, int32_t frames, uint8_t then);
    void SetPodModes(uint8_t mode);
    // One function a state.
    void WaitAbove();
    void Descend();
    void Move();
    void SpinAndOpen();
    void Close();
    void Chase();
    void Die();
    void Dying();
};

}  // namespace brennic
