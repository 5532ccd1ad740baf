// The screens drawn over play: title, fades and the stage-clear text.
#pragma once

#include "engine/Character.h"

namespace oskvald {

// The title: once SPACE is pressed, alpha darkens the screen by 3 per update until the task dies.
class TitleScreenTask : public Character {
public:
    TitleScreenTask();
    ~TitleScreenTask() override;
    void Draw() override;
    void Update() override;

    int alpha = 0;
};

class DeBlackOutTask : public Character {
public:
    DeBlackOutTask();
    void Draw() override;
    void Update() override;

    // Alpha falls by 255 / steps per update.
    int steps = 51;
    int alpha = 255;
};

class BlackOutTask : public Character {
public:
    explicit BlackOutTask(bool letters);
    void Draw() override;
    void Update() override;

    // Alpha rises by 255 / steps per update, capped at 255.
    int steps = 51;
    int alpha = 0;
    uint8_t letters = 0;
    // The x of each GAME OVER character.
    double letterX[9] = {};
};

class StageClearTask : public Character {
public:
    StageClearTask();
    void Draw() override;
    void Update() override;
};

}  // namespace oskvald
