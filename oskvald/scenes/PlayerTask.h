// The hero, its sword's hit box and the life gauge.
#pragma once

#include "engine/Character.h"

namespace oskvald {

class LifeGaugeTask;
class PlayerSwordTask;

class PlayerTask : public Character {
public:
    explicit PlayerTask(MapData* map);
    ~PlayerTask() override;
    void Draw() override;
    void Update() override;

    uint8_t airborne = 1;
    int floorIndex = -1;
    double floorY = -1.0;
    int counter = 0;
    int invulnerable = 0;
    LifeGaugeTask* gauge = nullptr;
    PlayerSwordTask* sword = nullptr;

private:
    void RunStateMachine();
    // Enters a state at the first cell of its sheet row, counter from 0.
    void StartState(int newState, int row);
    void ChooseCell();
    void MoveCamera();
};

class PlayerSwordTask : public Character {
public:
    PlayerSwordTask();
    void Draw() override { DrawHitShape(); }
    void Update() override;

    int playerCellX = 0, playerCellY = 0;
};

class LifeGaugeTask : public Character {
public:
    LifeGaugeTask();
    void Draw() override;
    void Update() override { JoinDrawList(); }
};

}  // namespace oskvald
