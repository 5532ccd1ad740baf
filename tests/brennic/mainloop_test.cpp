// The play frame and what happens around it: spawning, the time bonus, area
// changes, restarts after a death, pause, screenshots, frame skip and the
// tidy-up after a stage play.
#include <gtest/gtest.h>

#include <memory>

#include "actors/player/PlayerGaugeTask.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "game/PlayFrame.h"
#include "mainloop_fixture.h"

using namespace brennic;
using brennic_test::AreaRecord;
using brennic_test::Boxed;
using brennic_test::ProbeTask;
using brennic_test::SimpleArea;
using brennic_test::WriteFile;

namespace {

// A stage play on areas written into the scratch folder.
class StagePlayTest : public brennic_test::GameKitTest {
protected:
    void Begin(const std::string& firstArea) {
        map_ = std::make_unique<MapData>();
        hud_ = std::make_unique<PlayerGaugeTask>();
        play_.map = map_.get();
        play_.hud = hud_.get();
        map_->LoadArea("./data/map/" + firstArea + ".dat");
    }
    void TearDown() override {
        TaskList.DeleteAll();
        if (map_) map_->Release();
        hud_.reset();
        map_.reset();
        GameKitTest::TearDown();
    }
    std::unique_ptr<MapData> map_;
    std::unique_ptr<PlayerGaugeTask> hud_;
    StagePlay play_;
};

TEST_F(StagePlayTest, RecordSpawnsOnlyWhenItsRectangleEntersTheView) {
    StartKit();
    struct Case {
        int camX, camY, x, y, w, h;
        bool spawns;
    };
    const Case cases[] = {
        {0, 0, 320, 100, 10, 10, false},  // touches the right edge
        {0, 0, 319, 100, 10, 10, true},
        {0, 0, -10, 100, 10, 10, false},  // touches the left edge
        {0, 0, -9, 100, 10, 10, true},
        {0, 0, 100, 240, 10, 10, false},  // touches the bottom edge
        {0, 0, 100, -10, 10, 10, false},  // touches the top edge
        {0, 0, 100, 239, 10, 10, true},
        {200, 40, 520, 100, 10, 10, false},
        {200, 40, 519, 100, 10, 10, true},
        {200, 40, 300, 30, 10, 10, false},
        {200, 40, 300, 31, 10, 10, true},
    };
    for (const Case& c : cases) {
        MapData map;
        map.cameraX = c.camX;
        map.cameraY = c.camY;
        map.Current().objects.push_back(MapObject{kTypeAddTimeBonus, 1, c.x, c.y, c.w, c.h});
        TimeBonus = 0;
        SpawnMapObjects(map);
        EXPECT_EQ(TimeBonus, c.spawns ? 1 : 0)
            << c.x << "," << c.y << " camera " << c.camX << "," << c.camY;
        EXPECT_EQ(map.Current().objects[0].type, c.spawns ? 0 : 75);
        TaskList.DeleteAll();
    }
}

TEST(AreaTimeAllowance, ByAreaSize) {
    EXPECT_EQ(AreaTimeAllowance(40, 15), 6000);
    EXPECT_EQ(AreaTimeAllowance(40, 27), 6000);
    EXPECT_EQ(AreaTimeAllowance(20, 40), 0);
    EXPECT_EQ(AreaTimeAllowance(30, 40), 9000);
    EXPECT_EQ(AreaTimeAllowance(40, 28), 12000);
}

TEST(TimeBonusCountdown, ReachesZeroAndStaysThere) {
    TimeBonus = 6000;
    for (int i = 0; i < 599; ++i) CountDownTimeBonus();
    EXPECT_EQ(TimeBonus, 10);
    CountDownTimeBonus();
    EXPECT_EQ(TimeBonus, 0);
    CountDownTimeBonus();
    EXPECT_EQ(TimeBonus, 0);
    // A bonus that is not a multiple of 10 stops at 0 rather than -5, where
    // the result screen's tally could never finish.
    TimeBonus = 15;
    CountDownTimeBonus();
    CountDownTimeBonus();
    EXPECT_EQ(TimeBonus, 0);
}

TEST(FrameSkip, DrawnFramesByDrawRate) {
    const int32_t saved = SettingData::DrawRate;
    struct Case {
        int rate, interval;
    };
    // 0, above 60 and negative rates would give no drawn frame or divide by
    // zero: they draw every frame.
    for (Case c : {Case{60, 1}, Case{30, 2}, Case{20, 3}, Case{0, 1}, Case{61, 1}, Case{-30, 1}}) {
        SettingData::DrawRate = c.rate;
        EXPECT_EQ(DrawInterval(), c.interval) << c.rate;
    }
    SettingData::DrawRate = 30;
    EXPECT_TRUE(IsDrawFrame(0));
    EXPECT_FALSE(IsDrawFrame(1));
    EXPECT_TRUE(IsDrawFrame(2));
    SettingData::DrawRate = saved;
}

TEST(Screenshot, NameFromTheDateWithoutPadding) {
    EXPECT_EQ(ScreenshotName(KitDateTime{2024, 3, 5, 9, 7, 2}), "2024_3_5_9_7_2.bmp");
    EXPECT_EQ(ScreenshotName(KitDateTime{2026, 12, 31, 23, 59, 59}), "2026_12_31_23_59_59.bmp");
}

TEST_F(StagePlayTest, AreaChangeKeepsEveryTaskWhereItIsOnTheScreen) {
    WriteFile("data/map/one.dat", SimpleArea(40, 15, 0, 0, "two", {}));
    WriteFile("data/map/two.dat", SimpleArea(60, 30, 160, 32, "", {}));
    StartKit();
    Begin("one");
    ASSERT_TRUE(map_->Other().loaded);  // the next area is read ahead

    CameraX = 100;  // where the player had scrolled to
    CameraY = 0;
    Character* enemy = TaskList.Append(Boxed(new ProbeTask("enemy"), 110, 50, 8, 8));
    TimeBonus = 4321;
    DefeatPoints = 700;
    play_.frameCounter = 77;
    AreaChangeRequest = 1;

    StepStage(play_);

    EXPECT_EQ(TaskList.count, 1);
    EXPECT_EQ(enemy->x - CameraX, 10.0);  // still 10 pixels right of the left edge
    EXPECT_EQ(enemy->y - CameraY, 50.0);
    EXPECT_EQ(CameraX, 160);
    EXPECT_EQ(CameraY, 32);
    EXPECT_EQ(AreaTimePoints[0], 4321);
    EXPECT_EQ(AreaDefeatPoints[0], 700);
    EXPECT_EQ(map_->areaNumber, 2);
    EXPECT_EQ(TimeBonus, AreaTimeAllowance(60, 30) - 10);  // counted down once this frame
    EXPECT_EQ(DefeatPoints, 0);
    EXPECT_EQ(AreaChangeRequest, 0);
    EXPECT_EQ(play_.frameCounter, 0u);
}

TEST_F(StagePlayTest, DeathWithSpareLifeFadesThenRestartsTheArea) {
    // A time-bonus record in view lets the test see the area's records
    // spawn again after the restart.
    WriteFile("data/map/one.dat", SimpleArea(40, 15, 48, 0, "", {{100, 100, 10, 10, 75, 100}}));
    StartKit();
    Begin("one");
    StepStage(play_);
    ASSERT_EQ(map_->Current().objects[0].type, 0);

    TaskList.Append(new ProbeTask("enemy"));
    PlayerStock = 1;
    DeathState = kDeathOver;
    DefeatPoints = 300;
    for (int i = 0; i < 84; ++i) StepStage(play_);
    EXPECT_EQ(hud_->fade, 252);
    EXPECT_EQ(DeathState, kDeathOver);

    play_.frameCounter = 500;
    StepStage(play_);  // the fade reaches 255: restart
    EXPECT_EQ(hud_->fade, 0);
    EXPECT_EQ(DeathState, kAlive);
    EXPECT_EQ(PlayerStock, 0);
    EXPECT_EQ(DefeatPoints, 0);
    EXPECT_EQ(CameraX, 48);
    EXPECT_EQ(play_.frameCounter, 0u);
    EXPECT_EQ(map_->Current().objects[0].type, 0);  // spawned again in that frame
    EXPECT_EQ(TimeBonus, 6000 + 100 - 10);
    // The enemy went with the restart; there are the restart screen, the
    // respawned record's task (dead until the next removal pass) and the
    // player that the restart screen made in its first update.
    ASSERT_EQ(TaskList.count, 3);
    EXPECT_EQ(TaskList[0]->type, 31);
    EXPECT_EQ(TaskList[1]->type, 75);
    EXPECT_EQ(TaskList[2]->type, 0);

    // The next death has no spare life: the game-over screen instead.
    DeathState = kDeathOver;
    StepStage(play_);
    EXPECT_EQ(DeathState, kGameOverRuns);
    EXPECT_EQ(hud_->fade, 0);
}

TEST_F(StagePlayTest, PauseStopsCountdownsAndTileClock) {
    WriteFile("data/map/one.dat", SimpleArea(40, 15, 0, 0, "", {}));
    StartKit();
    Begin("one");
    TimeBonus = 500;
    InvulnerableTime = 5;
    DestroySoundCooldown = 3;
    play_.frameCounter = 40;
    TileClock = 39;
    Paused = 1;
    for (int i = 0; i < 3; ++i) RunPlayFrame(play_);
    EXPECT_EQ(TimeBonus, 500);
    EXPECT_EQ(InvulnerableTime, 5);
    EXPECT_EQ(DestroySoundCooldown, 3);
    EXPECT_EQ(TileClock, 39u);
    EXPECT_EQ(play_.frameCounter, 43u);  // the loop counter runs on

    Paused = 0;
    RunPlayFrame(play_);
    EXPECT_EQ(TimeBonus, 490);
    EXPECT_EQ(InvulnerableTime, 4);
    EXPECT_EQ(DestroySoundCooldown, 2);
    EXPECT_EQ(TileClock, 43u);
}

TEST_F(StagePlayTest, F2EndsThePlayAtTheEndOfTheFrame) {
    WriteFile("data/map/one.dat", SimpleArea(40, 15, 0, 0, "", {}));
    StartKit("0 key F2 down");
    Begin("one");
    TimeBonus = 100;
    RunPlayFrame(play_);
    EXPECT_EQ(ExitReason, kExitToTitle);
    EXPECT_EQ(TimeBonus, 90);  // the frame still ran
}

class PauseTest : public brennic_test::GameKitTest {
protected:
    void Press() {
        ButtonState[1] = 0;
        ButtonState[0] = SettingData::StartButton;
        HandlePauseButton();
        ButtonState[1] = ButtonState[0];
        HandlePauseButton();  // held, not pressed: no change
    }
};

TEST_F(PauseTest, StartTogglesAndSpaceOnLeavingSavesOneShot) {
    const KitDateTime date{2024, 3, 5, 9, 7, 2};
    StartKit("0 key SPACE down", &date);
    CurrentLife = 3;
    Press();  // entering the pause with SPACE held saves nothing
    EXPECT_EQ(Paused, 1);
    EXPECT_NE(access("2024_3_5_9_7_2.bmp", F_OK), 0);
    Press();
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(access("2024_3_5_9_7_2.bmp", F_OK), 0);
    const std::string log = EndAndReadLog();
    const size_t down = log.find("pxtone_Tune_SetVolume 0.40");
    const size_t shot = log.find("SaveDrawScreen 2024_3_5_9_7_2.bmp");
    const size_t up = log.find("pxtone_Tune_SetVolume 1.00");
    ASSERT_NE(down, std::string::npos) << log;
    ASSERT_NE(shot, std::string::npos) << log;
    ASSERT_NE(up, std::string::npos) << log;
    EXPECT_LT(down, shot);
    EXPECT_LT(shot, up);
}

TEST_F(PauseTest, RefusedWithoutLifeOrAfterTheBoss) {
    StartKit();
    CurrentLife = 0;
    Press();
    EXPECT_EQ(Paused, 0);
    CurrentLife = 3;
    BossDefeated = 1;
    Press();
    EXPECT_EQ(Paused, 0);
    BossDefeated = 0;
    Press();
    EXPECT_EQ(Paused, 1);
}

TEST_F(PauseTest, TidyUpByExitReason) {
    StartKit();
    struct Case {
        int reason;
        int stage, score, continues, stock, streak;
    };
    // Before each: stage 3, score 900, 4 continues, stock 7, streak 2.
    const Case cases[] = {
        {kExitToTitle, 1, 0, 5, SettingData::Lives, 1},
        {kExitContinue, 3, 0, 3, SettingData::Lives, 1},
        {kExitNextStage, 3, 900, 4, 7, 2},
    };
    for (const Case& c : cases) {
        StageNumber = 3;
        Score = 900;
        ContinueCount = 4;
        PlayerStock = 7;
        NoDamageStreak = 2;
        Paused = 1;
        AreaChangeRequest = 1;
        InputEnabled = 0;
        AreaTimePoints[1] = 55;
        TaskList.Append(new ProbeTask("left over"));
        TidyUpAfterPlay(c.reason);
        EXPECT_EQ(StageNumber, c.stage) << c.reason;
        EXPECT_EQ(Score, c.score) << c.reason;
        EXPECT_EQ(ContinueCount, c.continues) << c.reason;
        EXPECT_EQ(PlayerStock, c.stock) << c.reason;
        EXPECT_EQ(NoDamageStreak, c.streak) << c.reason;
        EXPECT_EQ(Paused, 0);
        EXPECT_EQ(AreaChangeRequest, 0);
        EXPECT_EQ(InputEnabled, 1);
        EXPECT_EQ(AreaTimePoints[1], 0);
        EXPECT_EQ(TaskList.count, 0);
    }
}

TEST(StageEntry, FirstAreaOfEachStage) {
    EXPECT_STREQ(StageEntryPath(1), "./data/map/map1_1.dat");
    EXPECT_STREQ(StageEntryPath(3), "./data/map/map3b_1.dat");
    EXPECT_STREQ(StageEntryPath(4), "./data/map/map3_1.dat");
    EXPECT_STREQ(StageEntryPath(6), "./data/map/end1.dat");
    EXPECT_EQ(StageEntryPath(0), nullptr);
    EXPECT_EQ(StageEntryPath(7), nullptr);
}

}  // namespace
