// The ending stage's script: story messages over the dark map, then either
// the good ending (the player character rising, more messages, THE END, the
// cast roll, THANK YOU FOR PLAYING!, the score and the credit line) or the
// bad one (GAME OVER to the game-over tune and the score). START/PAUSE, once
// the script has finished, fades out and returns to the title.
#pragma once

#include <cstdint>
#include <memory>

#include "actors/effects/GlyphMessageTask.h"
#include "engine/Character.h"
#include "scenes/DemoTextTask.h"

namespace brennic {

class EndingTask : public Character {
public:
    static constexpr int8_t kScript = 0;
    static constexpr int8_t kClosing = 1;
    static constexpr int kMessageCount = 10;
    static constexpr int kFirstLetterCount = 8;  // THE END or GAME OVER
    static constexpr int kLastLetterCount = 21;  // THANK YOU FOR PLAYING!

    // The good ending: no continue used and VITALITY at most 5.
    static bool ChooseGoodEnding();

    // Position and parameter are not read.
    EndingTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    ~EndingTask() override;
    void Update() override;
    void Draw() override;

    int8_t state = kScript;
    int32_t fade = 255;  // opacity of the black box over the map
    uint8_t goodEnding = 0;
    int32_t counter = 0;  // letters broken away, then cast members made
    int32_t scoreAlpha = 0;
    int32_t creditAlpha = 0;

    std::unique_ptr<GlyphMessageTask> messages[kMessageCount];
    std::unique_ptr<DemoTextTask> firstLetters[kFirstLetterCount];
    std::unique_ptr<DemoTextTask> lastLetters[kLastLetterCount];

private:
    void UpdateScript();
    void UpdateGoodEnding();
    void UpdateBadEnding();
    void UpdateClosing();
    void StartClosing();
    void NewMessage(int slot, int x, int y);
    void CloseMessage(int slot);

    bool closingStarted_ = false;  // START taken in this update
};

}  // namespace brennic
