// The game-over screen over the frozen stage: GAME OVER, a CONTINUE / END
// choice with the continues left, the score, and a fade to black that ends
// the stage play with a continue or back to the title.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "scenes/ScreenLetters.h"

namespace brennic {

class GameOverTask : public Character {
public:
    // parameter: the stage being played.
    GameOverTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    ~GameOverTask() override;
    void Update() override;
    void Draw() override;

    // Whether the left stick (sx, sy) counts as pushed toward, or away from,
    // the left stick's up reference (ux, uy): its projection on the
    // reference lies within 200 of the reference's length, or of minus it.
    // A reference of length 0 counts as the default (0, -1000).
    static bool StickTowardUp(int32_t sx, int32_t sy, int32_t ux, int32_t uy);
    static bool StickAwayFromUp(int32_t sx, int32_t sy, int32_t ux, int32_t uy);

    int32_t stage = 0;
    int32_t fade = 0;
    int32_t choice = 0;  // 0 CONTINUE, 1 END
    int32_t barThickness = 0;
    int32_t barColor = 0;
    uint8_t stickReleased = 1;
    int32_t scoreAlpha = 0;
    int8_t endState = 0;  // 0 choosing, 1 continue chosen, 2 end chosen
    char continueDigit[2] = {0, 0};

    static constexpr int kLetterCount = 20;
    std::unique_ptr<ScreenLetter> letters[kLetterCount];

private:
    void Choose();
    void SpellLetters();
};

}  // namespace brennic
