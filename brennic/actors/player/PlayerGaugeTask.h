// The HUD: life gauge, spare lives, the pause overlay with the score, and
// the death fade-out. WinMain owns it and draws it after the draw lists.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace brennic {

class PlayerGaugeTask : public Character {
public:
    PlayerGaugeTask();
    ~PlayerGaugeTask() override;
    PlayerGaugeTask(const PlayerGaugeTask&) = delete;
    PlayerGaugeTask& operator=(const PlayerGaugeTask&) = delete;

    void Draw() override;

    int32_t fade = 0;  // darkness of the death fade-out, raised by the main loop
};

}  // namespace brennic
