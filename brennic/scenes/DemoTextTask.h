// One big-font letter that a screen owns: eight rainbow-tinted copies
// converge on it from eight directions, then rest; on request they jitter
// and fade out. The owner updates, draws and deletes it.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class DemoTextTask : public Character {
public:
    // States, kept in `life`.
    static constexpr int32_t kConverging = 0;
    static constexpr int32_t kAtRest = 1;
    static constexpr int32_t kShaking = 2;

    // (x, y): screen position of the letter.
    DemoTextTask(int x, int y, int letter);

    void Update() override;
    void Draw() override;

    char text[2] = {0, 0};
    int32_t alpha = 0;
    double copies[8][2] = {};  // positions of the eight copies
};

}  // namespace brennic
