// The tally after a stage's boss: each area's time and defeat points into
// area totals, the life, stock and no-damage bonuses into a stage total, the
// stage total into the score with extra lives at fixed thresholds, then the
// high score is kept, the settings saved and the play ends toward the next
// stage (after stage 5 it fades out and lets the final boss's scene go on).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"
#include "scenes/ScreenLetters.h"

namespace brennic {

class StageResultTask : public Character {
public:
    StageResultTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    ~StageResultTask() override;
    void Update() override;
    void Draw() override;

    // Moves up to `rate` from s into d.
    static void MoveCounter(int32_t& s, int32_t& d, int32_t rate);

    int32_t state = 0;
    int32_t speed = 150;
    int32_t endFade = 0;
    int32_t backdrop = 128;
    int32_t timePoints[3] = {0, 0, 0};
    int32_t defeatPoints[3] = {0, 0, 0};
    int32_t areaTotals[3] = {0, 0, 0};
    int32_t lifeBonus = 0;
    int32_t stockBonus = 0;
    int32_t stageTotal = 0;
    int32_t score = 0;
    int32_t noDamageBase = 0;
    int32_t extendStep = 0;
    int32_t extendThresholds[8] = {};
    uint8_t noDamageAwarded = 0;
    uint8_t extended = 0;
    uint8_t newHighScore = 0;
    int8_t shownLines = 0;

    static constexpr int kLetterCount = 6;
    std::unique_ptr<ScreenLetter> letters[kLetterCount];

private:
    void ShowLines(int8_t upTo);
    void Tick();
    void UpdateTitle();
    void UpdateAreas();
    void UpdateBonuses();
    void UpdateScore();
    void UpdateNextStage();
    void UpdateAfterLastStage();
};

}  // namespace brennic
