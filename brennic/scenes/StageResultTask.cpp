/*
 * Runs a stage's result screen as states switched in Update: title letters, area totals, bonuses
 * into the stage total, the stage total into the score, then the fade to the next stage or, after
 * the last stage, the thinning backdrop. Counting states wait for their lines to appear, then move
 * points with MoveCounter at the rate Update picks in speed each frame; frame restarts at 0 on
 * each state change, so the increment after the dispatch gives a state's first update frame 1.
 */
#include "scenes/StageResultTask.h"

#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {
namespace {

constexpr int32_t kNormalSpeed = 150;
constexpr int32_t kFastSpeed = 5150;
constexpr int kLastStage = 5;

// A missing map falls back to the global StageNumber.
int MapStage(const MapData* map) { return map ? map->stageNumber : StageNumber; }

bool StartHeld() { return (ButtonState[0] & SettingData::StartButton) != 0; }

}  // namespace

StageResultTask::StageResultTask(int32_t parameter, MapData* m, int32_t x0, int32_t y0)
    : Character(Record(kTypeStageResult, parameter, x0, y0, 0, 0)) {
    map = m;
    drawLayer = 2;
    life = 1;
    // The defeat points of the area in which the boss fell count as the
    // third area's.
    AreaDefeatPoints[2] = DefeatPoints;
    for (int i = 0; i < 3; ++i) {
        timePoints[i] = AreaTimePoints[i];
        defeatPoints[i] = AreaDefeatPoints[i];
    }
    DefeatPoints = 0;
    TimeBonus = 0;
    // Example: CurrentLife 3 gives 3000 and PlayerStock 2 gives 20000; a life of 0 or less gives
    // no life bonus.
    lifeBonus = CurrentLife > 0 ? CurrentLife * 1000 : 0;
    stockBonus = PlayerStock * 10000;
    score = Score;
    speed = kNormalSpeed;
    // Table 1 is the default; any value but 2 uses it.
    if (ResultBonusTable == 2) {
        noDamageBase = 20000;
        extendStep = 100000;
    } else {
        noDamageBase = 10000;
        extendStep = 80000;
    }
    // Each threshold adds n steps to the one before: with a step of 80000 they are 80000, 240000,
    // 480000, 800000 and so on up to the eighth.
    extendThresholds[0] = extendStep;
    for (int n = 2; n <= 8; ++n) extendThresholds[n - 1] = extendThresholds[n - 2] + n * extendStep;
}

StageResultTask::~StageResultTask() = default;

// Example with rate 150: s 400 and d 0 become 250 and 150, then 100 and 300, then 0 and 400; a
// rate of 0 moves nothing.
void StageResultTask::MoveCounter(int32_t& s, int32_t& d, int32_t rate) {
    if (s >= rate) {
        s -= rate;
        d += rate;
    } else if (s > 0) {
        d += s;
        s = 0;
    }
}

void StageResultTask::ShowLines(int8_t upTo) {
    // One more line every 30 frames, up to upTo; Draw shows the lines through shownLines.
    if (shownLines < upTo && frame % 30 == 0) {
        ++shownLines;
        PlaySE(kSEVibrate);
    }
}

void StageResultTask::Tick() {
    if (frame % 2 == 0 && speed > 0) PlaySE(kSECursor);
}

void StageResultTask::UpdateTitle() {
    static const char kResult[] = "RESULT";
    if (frame == 0 && MapStage(map) < kLastStage) {
        pxtone_Tune_SetLoop(false);
        PlayBGM("./bgm/clear.pttune");
    }
    // Frames 0, 4, ..., 20 make letters 0 to 5 of RESULT, 16 pixels apart.
    if (frame % 4 == 0 && frame <= 20) {
        const int k = frame / 4;
        letters[k] = NewScreenLetter(112 + 16 * k, 24, kResult[k]);
    }
    if (frame == 24) {
        state = 1;
        frame = 0;
        shownLines = 2;
    }
}

void StageResultTask::UpdateAreas() {
    ShowLines(5);
    // The area lines appear at frames 30, 60 and 90; counting begins at frame 121.
    if (frame < 121) return;
    for (int i = 0; i < 3; ++i) {
        MoveCounter(timePoints[i], areaTotals[i], speed);
        MoveCounter(defeatPoints[i], areaTotals[i], speed);
    }
    bool done = true;
    for (int i = 0; i < 3; ++i) done = done && timePoints[i] == 0 && defeatPoints[i] == 0;
    if (done) {
        state = 2;
        frame = 0;
    } else {
        Tick();
    }
}

void StageResultTask::UpdateBonuses() {
    // Frame 45 falls after the LIFE BONUS line appears (6, at frame 30) and before the next one at
    // 60. Example: streak 3 with base 10000 adds 10000 << 2 = 40000.
    if (frame == 45 && shownLines == 6 && !noDamageAwarded && NoDamageStreak > 0) {
        // A streak long enough to shift the base out of range gets the
        // largest bonus that still fits.
        const int shift = NoDamageStreak - 1 > 16 ? 16 : NoDamageStreak - 1;
        lifeBonus += noDamageBase << shift;
        noDamageAwarded = 1;
        PlaySE(kSEExtend);
    }
    ShowLines(8);
    if (frame < 121) return;
    for (int i = 0; i < 3; ++i) MoveCounter(areaTotals[i], stageTotal, speed);
    MoveCounter(lifeBonus, stageTotal, speed);
    MoveCounter(stockBonus, stageTotal, speed);
    if (areaTotals[0] == 0 && areaTotals[1] == 0 && areaTotals[2] == 0 && lifeBonus == 0 &&
        stockBonus == 0) {
        state = 3;
        frame = 0;
    } else {
        Tick();
    }
}

void StageResultTask::UpdateScore() {
    ShowLines(9);
    if (frame < 61) return;
    // d is exactly what MoveCounter moves next, so a threshold in (score, score + d] is passed in
    // this step and gives one extra life.
    const int32_t d = stageTotal >= 2 * speed ? 2 * speed : stageTotal;
    if (d > 0) {
        for (int32_t t : extendThresholds) {
            if (score < t && t <= score + d) {
                ++PlayerStock;
                PlaySE(kSEExtend);
                extended = 1;
            }
        }
    }
    MoveCounter(stageTotal, score, 2 * speed);
    const bool highScoreCounts = SettingData::Vitality <= 5;
    // The tag shows as soon as the running score passes the stored high score; the stored value
    // changes only when counting ends.
    if (!newHighScore && score > SettingData::HighScore && highScoreCounts) newHighScore = 1;
    if (stageTotal == 0) {
        Score = score;
        if (score > SettingData::HighScore && highScoreCounts) SettingData::HighScore = score;
        state = MapStage(map) == kLastStage ? 5 : 4;
        frame = 0;
    } else {
        Tick();
    }
}

void StageResultTask::UpdateNextStage() {
    // While Start is held frame is pinned at 119 and the increment makes it 120, so the wait is
    // cut short but the fade begins only the second update after release.
    if (frame <= 120 && StartHeld()) frame = 119;
    if (frame <= 120) return;
    // The fade rises 3 a step, 85 updates from 0 to 255; only the update after that sets the stage
    // number and ExitReason.
    if (endFade < 255) {
        endFade += 3;
        if (endFade > 255) endFade = 255;
        return;
    }
    const int stage = MapStage(map);
    if (stage < kLastStage) {
        ++NoDamageStreak;
        StageNumber = static_cast<int8_t>(stage + 1);
        SaveSetting();
        ExitReason = kExitNextStage;
    } else {
        StageNumber = 1;
        SaveSetting();
        ExitReason = kExitToTitle;
    }
}

void StageResultTask::UpdateAfterLastStage() {
    if (frame < 121) return;
    if (backdrop > 0) {
        shownLines = -1;
        // shownLines -1 hides the letters and every text line while the backdrop thins from 128 by
        // 2, over 64 updates.
        backdrop -= 2;
        return;
    }
    // Setting the signal to 1 keeps the save to the first update that gets here.
    if (StageSignals[3] < 0.5) {
        SaveSetting();
        StageSignals[3] = 1.0;
    }
}

void StageResultTask::Update() {
    // Held Start counts at 5150 per step, Space pauses counting and the tick at 0, otherwise 150.
    if (StartHeld()) {
        speed = kFastSpeed;
    } else if (CheckHitKey(KIT_KEY_SPACE) == 1) {
        speed = 0;
    } else {
        speed = kNormalSpeed;
    }
    switch (state) {
        case 0: UpdateTitle(); break;
        case 1: UpdateAreas(); break;
        case 2: UpdateBonuses(); break;
        case 3: UpdateScore(); break;
        case 4: UpdateNextStage(); break;
        case 5: UpdateAfterLastStage(); break;
        default: break;
    }
    ++frame;
    // The RESULT letters are owned here and are updated and drawn from this task.
    for (auto& letter : letters) {
        if (letter) letter->Update();
    }
    DrawList[drawLayer].Add(this);
}

void StageResultTask::Draw() {
    const unsigned int black = GetColor(0, 0, 0);
    SetDrawBlendMode(KIT_BLEND_ALPHA, backdrop);
    DrawBox(0, 0, 320, 320, black, 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    if (shownLines >= 0) {
        for (auto& letter : letters) {
            if (letter) letter->Draw();
        }
    }
    // Tags blink: shown for 3 frames out of every 6.
    const bool tagOn = frame % 6 < 3;
    auto tag = [&](const char* text, int tx, int ty) {
        if (!tagOn) return;
        SetDrawBrightness(255, 0, 0);
        DrawString(text, tx, ty, 0);
        SetDrawBrightness(255, 255, 255);
    };
    if (shownLines > 0) DrawString("        TIME    DEFEAT  AREA", 44, 56, 0);
    if (shownLines > 1) DrawString("        POINTS  POINTS  TOTAL", 44, 64, 0);
    static const char* const kAreaNames[] = {"AREA1", "AREA2", "AREA3"};
    for (int i = 0; i < 3; ++i) {
        if (shownLines <= 2 + i) continue;
        const int ry = 80 + 16 * i;
        DrawString(kAreaNames[i], 44, ry, 0);
        DrawNumber(timePoints[i], 5, 108, ry, ' ');
        DrawNumber(defeatPoints[i], 5, 172, ry, ' ');
        DrawNumber(areaTotals[i], 5, 236, ry, ' ');
    }
    if (shownLines > 5) {
        DrawString("LIFE BONUS", 44, 136, 0);
        DrawNumber(lifeBonus, 8, 212, 136, ' ');
        if (noDamageAwarded) tag("[NO DAMAGE!]", 132, 136);
    }
    if (shownLines > 6) {
        DrawString("PLAYER STOCK BONUS", 44, 152, 0);
        DrawNumber(stockBonus, 8, 212, 152, ' ');
    }
    if (shownLines > 7) {
        DrawString("STAGE TOTAL", 44, 176, 0);
        DrawNumber(stageTotal, 10, 196, 176, ' ');
    }
    if (shownLines > 8) {
        DrawString("SCORE", 44, 200, 0);
        DrawNumber(score, 10, 196, 200, ' ');
        if (extended) tag("[EXTEND!]", 92, 200);
        if (newHighScore) tag("[HIGH SCORE!]", 92, 208);
    }
    if (endFade > 0) {
        SetDrawBlendMode(KIT_BLEND_ALPHA, endFade);
        DrawBox(0, 0, 320, 320, black, 1);
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }
}

}  // namespace brennic
