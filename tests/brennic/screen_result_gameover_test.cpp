// The stage result and the game over driven in process: the tally's counts,
// bonuses, extends and saved high score; CONTINUE and END with the main
// loop's tidy-up; the choice with a sideways stick reference; and the
// option screen entering the 640 x 480 mode twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/Factory.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "game/PlayFrame.h"
#include "mainloop_fixture.h"
#include "scenes/GameOverTask.h"
#include "scenes/OptionScreenTask.h"
#include "scenes/StageResultTask.h"

namespace {

using namespace brennic;

class ScreenTaskTest : public brennic_test::GameKitTest {
protected:
    void SetUp() override {
        GameKitTest::SetUp();
        StartKit();
        map_.stageNumber = 1;
    }
    // One update with the given buttons and left stick; the previous
    // frame's values move to [1] as UpdateInput does.
    void Step(Character& task, int32_t buttons = 0, int32_t sx = 0, int32_t sy = 0,
              int32_t hat = -1) {
        ButtonState[1] = ButtonState[0];
        ButtonState[0] = buttons;
        HatState[1] = HatState[0];
        HatState[0] = hat;
        StickState[0] = sx;
        StickState[1] = sy;
        ClearDrawLists();
        task.Update();
    }
    // The sample fonts in the working folder, so that saved frames show text.
    void UseSampleFonts() {
#ifdef BRENNIC_DATA_GENERATOR
        ASSERT_EQ(std::system("'" BRENNIC_DATA_GENERATOR "' . > /dev/null"), 0);
        LoadFonts();
#endif
    }
    // Draws the task alone and keeps the frame as screen_pngs/<name>.bmp (the kit saves BMP only)
    // in the folder the tests were started from.
    void SaveFrame(Character& task, const std::string& name) {
        const std::string dir = old_ + "/screen_pngs";
        std::filesystem::create_directories(dir);
        ClsDrawScreen();
        task.Draw();
        EXPECT_EQ(SaveDrawScreen(0, 0, 320, 240, (dir + "/" + name + ".bmp").c_str(), KIT_IMAGE_BMP,
                                 80, 1, -1),
                  0);
    }
    MapData map_;
};

TEST_F(ScreenTaskTest, StageResultCountsTheRowsAndSavesTheHighScore) {
    AreaTimePoints[0] = 1000;
    AreaTimePoints[1] = 310;
    AreaTimePoints[2] = 0;
    AreaDefeatPoints[0] = 500;
    AreaDefeatPoints[1] = 0;
    DefeatPoints = 2000;  // the area the boss fell in counts as area 3
    CurrentLife = 3;
    PlayerStock = 2;
    NoDamageStreak = 3;
    Score = 60000;
    SettingData::HighScore = 50000;
    UseSampleFonts();
    auto* result = static_cast<StageResultTask*>(CreateTask(0, &map_, kTypeStageResult, 0, 0));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(DefeatPoints, 0);
    EXPECT_EQ(result->defeatPoints[2], 2000);
    EXPECT_EQ(result->lifeBonus, 3000);
    EXPECT_EQ(result->stockBonus, 20000);
    EXPECT_EQ(result->extendThresholds[7], 36 * 80000);

    int updates = 0;
    while (result->state < 2 && updates < 2000) {
        Step(*result);
        ++updates;
    }
    // 25 title updates, 120 before the count, then 150 a frame per counter:
    // the largest row (2000) needs 14 updates.
    EXPECT_EQ(updates, 25 + 120 + 14);
    EXPECT_EQ(result->areaTotals[0], 1500);
    EXPECT_EQ(result->areaTotals[1], 310);
    EXPECT_EQ(result->areaTotals[2], 2000);
    EXPECT_EQ(result->shownLines, 5);
    while (result->state < 3 && updates < 4000) {
        Step(*result);
        ++updates;
    }
    // Streak 3: four times the no-damage base.
    EXPECT_TRUE(result->noDamageAwarded);
    EXPECT_EQ(result->stageTotal, 1500 + 310 + 2000 + 3000 + 40000 + 20000);
    const int8_t stockBefore = PlayerStock;
    while (result->state < 4 && updates < 8000) {
        Step(*result, SettingData::StartButton);  // held: 10300 a frame into the score
        ++updates;
    }
    SaveFrame(*result, "stage_result");
    // 60000 + 66810 crosses the first threshold (80000).
    EXPECT_EQ(Score, 126810);
    EXPECT_EQ(PlayerStock, stockBefore + 1);
    EXPECT_TRUE(result->extended);
    EXPECT_TRUE(result->newHighScore);
    EXPECT_EQ(SettingData::HighScore, 126810);
    while (ExitReason == kExitNone && updates < 9000) {
        Step(*result);
        ++updates;
    }
    EXPECT_EQ(ExitReason, kExitNextStage);
    EXPECT_EQ(StageNumber, 2);
    EXPECT_EQ(NoDamageStreak, 4);
    const std::string saved = brennic_test::ReadFile("setting.dat");
    ASSERT_EQ(saved.size(), 70u);
    int32_t high = 0;
    std::memcpy(&high, saved.data() + 57, 4);
    EXPECT_EQ(high, 126810);
}

TEST_F(ScreenTaskTest, StageResultSpeedKeysAndHighVitality) {
    // SPACE halts the count; with VITALITY above 5 the high score is kept
    // out although the score counts.
    SettingData::Vitality = 9;
    AreaTimePoints[0] = 900;
    SettingData::HighScore = 0;
    CurrentLife = 0;
    PlayerStock = 0;
    NoDamageStreak = 0;  // no bonus: the score gains the 900 alone
    StageResultTask result(0, &map_, 0, 0);
    for (int i = 0; i < 25 + 121; ++i) Step(result);
    const int32_t left = result.timePoints[0];
    EXPECT_EQ(left, 900 - 150);
    EndKit();
    brennic_test::GameKitTest::StartKit("0 key SPACE down\n");
    ProcessMessage();
    for (int i = 0; i < 10; ++i) Step(result);
    EXPECT_EQ(result.timePoints[0], left);
    EndKit();
    brennic_test::GameKitTest::StartKit();
    for (int i = 0; i < 3000 && result.state < 4; ++i) Step(result);
    EXPECT_EQ(Score, 900);
    EXPECT_FALSE(result.newHighScore);
    EXPECT_EQ(SettingData::HighScore, 0);
}

TEST_F(ScreenTaskTest, GameOverContinueAndEnd) {
    struct Case {
        int32_t pushY;  // left stick y held for a while, 0 none
        int8_t continues;
        int32_t reason;
        int8_t stage;
        int8_t continuesAfterTidy;
    };
    const Case cases[] = {
        {0, 3, kExitContinue, 3, 2},     // START at once: CONTINUE
        {-1000, 3, kExitToTitle, 1, 5},  // one push up: END
        {0, 0, kExitToTitle, 1, 5},      // no continue left: END only
    };
    UseSampleFonts();
    for (const Case& c : cases) {
        brennic_test::ResetGameGlobals();
        ContinueCount = c.continues;
        Score = 4321;
        StageNumber = 3;
        map_.stageNumber = 3;
        GameOverTask over(3, &map_, 0, 0);
        int updates = 0;
        while (ExitReason == kExitNone && updates < 1000) {
            const int32_t sy = updates >= 90 && updates < 95 ? c.pushY : 0;
            Step(over, updates >= 100 ? SettingData::StartButton : 0, 0, sy);
            ++updates;
            if (updates == 100 && c.continues > 0)
                SaveFrame(over, "game_over_" + std::to_string(c.pushY));
        }
        EXPECT_EQ(ExitReason, c.reason);
        EXPECT_EQ(StageNumber, c.stage);
        // 43 fade-in updates, START read from update 81 on (here 101), 63
        // fade-out updates, then the exit reason.
        EXPECT_EQ(updates, 101 + 63 + 1);
        if (c.reason == kExitContinue) {
            EXPECT_EQ(over.continueDigit[0], '0' + c.continues - 1);
        }
        TidyUpAfterPlay(ExitReason);
        EXPECT_EQ(ContinueCount, c.continuesAfterTidy);
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(NoDamageStreak, 1);
    }
}

TEST_F(ScreenTaskTest, GameOverChoiceMovesWithASidewaysUpReference) {
    // The pad set-up may store "up" as the stick pushed right.
    StickUpReference[0] = 1000;
    StickUpReference[1] = 0;
    ContinueCount = 2;
    GameOverTask over(1, &map_, 0, 0);
    for (int i = 0; i < 43 + 40; ++i) Step(over);
    EXPECT_EQ(over.choice, 0);
    Step(over, 0, 1000, 0);  // toward the reference
    EXPECT_EQ(over.choice, 1);
    Step(over, 0, 1000, 0);  // held: no second move
    EXPECT_EQ(over.choice, 1);
    Step(over);
    Step(over, 0, -1000, 0);  // away from it
    EXPECT_EQ(over.choice, 0);
    Step(over);
    Step(over, 0, 0, 0, 18000);  // a hat press with the stick at rest
    EXPECT_EQ(over.choice, 1);
    // The default reference keeps the windows on the stick's y.
    EXPECT_TRUE(GameOverTask::StickTowardUp(0, -1000, 0, -1000));
    EXPECT_FALSE(GameOverTask::StickTowardUp(0, -790, 0, -1000));
    EXPECT_TRUE(GameOverTask::StickAwayFromUp(0, 1000, 0, -1000));
    EXPECT_FALSE(GameOverTask::StickTowardUp(0, 0, 1000, 0));
    EXPECT_FALSE(GameOverTask::StickAwayFromUp(0, 0, 1000, 0));
}

TEST_F(ScreenTaskTest, ScreenSizeAppliedTwiceInto640x480DrawsIntoALiveGraphic) {
    SettingData::ScreenSize = 3;
    OptionScreenTask options;
    options.cursor = OptionScreenTask::kScreenSize;
    for (int round = 0; round < 2; ++round) {
        Step(options);
        Step(options, SettingData::StartButton);
        EXPECT_EQ(AppliedScreenMode, 3);
        EXPECT_EQ(options.titleReload, 1);
        options.titleReload = 0;
        int w = 0, h = 0;
        ASSERT_EQ(GetGraphSize(OffscreenGraph, &w, &h), 0) << "round " << round;
        EXPECT_EQ(w, 320);
        EXPECT_EQ(GetDrawScreen(), OffscreenGraph);
    }
    // The reloaded pictures are live too.
    int w = 0, h = 0;
    EXPECT_EQ(GetGraphSize(options.graph, &w, &h) == 0 || options.graph == -1, true);
}

}  // namespace
