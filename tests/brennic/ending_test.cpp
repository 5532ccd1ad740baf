// The ending stage in the real play frame: the choice between the endings,
// the script of each by frame, the rising player character, the cast roll's
// order, count and names, the closing that returns to the title, and a few
// drawn moments kept as PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Factory.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "game/PlayFrame.h"
#include "player_fixture.h"
#include "scenes/DemoTextTask.h"
#include "scenes/EndingAdamTask.h"
#include "scenes/EndingCharAppearTask.h"
#include "scenes/EndingTask.h"

namespace brennic {
namespace {

using brennic_test::AreaWithGround;
using brennic_test::PlayTest;

// START (button 0) held from the first frame on.
const char kStartHeld[] = "0 button 1 0 down\n";

class EndingTest : public PlayTest {
protected:
    // Loads the sample ending area when the sample data is there (a flat
    // stand-in area otherwise) and creates the ending as the main loop does.
    void StartEnding(const std::string& script) {
        Start(script, AreaWithGround(20, 15, 0, 0, {{-64, 216}, {384, 216}}));
        // The key colour start-up sets, so the kept pictures look as in play.
        SetTransColor(0, 255, 0);
        LoadFonts();
        const std::string data = brennic_test::SampleDataDir();
        std::string area = "./data/map/area.dat";
        if (!data.empty()) {
            for (const char* f : {"end1.dat", "end1a.lyr", "end1b.lyr", "endtiles.png"}) {
                std::error_code ec;
                std::filesystem::create_symlink(data + "/data/map/" + f, dir_ + "/data/map/" + f,
                                                ec);
            }
            area = "./data/map/end1.dat";
        }
        map_ = std::make_unique<MapData>();
        map_->LoadArea(area.c_str());
        play_.map = map_.get();
        ending_ = static_cast<EndingTask*>(CreateTask(0, map_.get(), kTypeEnding, 0, 0));
        ASSERT_NE(ending_, nullptr);
    }

    // Saves the current picture as ending_<name>.bmp next to the test
    // binary, for a look by eye.
    void KeepPicture(const std::string& name) {
        const std::filesystem::path out = std::filesystem::path(old_) / "ending_frames";
        std::filesystem::create_directories(out);
        EXPECT_EQ(
            SaveDrawScreen(0, 0, 320, 240, (out / ("ending_" + name + ".bmp")).string().c_str(),
                           KIT_IMAGE_BMP),
            0);
    }

    EndingTask* ending_ = nullptr;
};

TEST(EndingChoice, GoodOnlyWithoutContinueAndWithVitalityAtMostFive) {
    struct Case {
        int continues, vitality;
        bool good;
    };
    const Case cases[] = {{5, 5, true},  {5, 1, true},  {4, 5, false},
                          {0, 1, false}, {5, 6, false}, {5, 9, false}};
    const int8_t keptContinues = ContinueCount, keptVitality = SettingData::Vitality;
    for (const Case& c : cases) {
        ContinueCount = static_cast<int8_t>(c.continues);
        SettingData::Vitality = static_cast<int8_t>(c.vitality);
        EXPECT_EQ(EndingTask::ChooseGoodEnding(), c.good) << c.continues << " " << c.vitality;
        EndingTask task(0, nullptr, 0, 0);
        EXPECT_EQ(task.goodEnding, c.good ? 1 : 0);
    }
    ContinueCount = keptContinues;
    SettingData::Vitality = keptVitality;
    BossDefeated = 0;
}

TEST_F(EndingTest, GoodEndingScriptCastRollAndReturnToTheTitle) {
    Score = 123450;
    StartEnding(kStartHeld);
    EXPECT_EQ(ending_->goodEnding, 1);
    EXPECT_EQ(map_->stageNumber, 6);
    EXPECT_EQ(BossDefeated, 1);

    // Frames at which each slot is first filled.
    std::map<int, int> messageMade, letterMade, lastLetterMade, letterShaken;
    std::map<int, int> messageClosed;
    std::vector<std::pair<int, int>> cast;  // (frame, kind) as created
    std::map<int, std::string> nameAt;      // kind 9's typed name by its age
    int adamFrame = -1, sprays = 0;
    std::map<int, int> fadeAt;
    const int kClosingStart = 7222;
    const int kExit = kClosingStart + 1 + 61;
    int f = 0;
    for (; f <= kExit; ++f) {
        const int before = TaskList.count;
        Frame();
        ASSERT_EQ(Paused, 0) << "pause refused during the ending, frame " << f;
        if (f < kExit) {
            ASSERT_EQ(ExitReason, 0) << f;
        }
        for (int i = 0; i < TaskList.count; ++i) {
            Character* t = TaskList[i];
            if (t->type == kTypeEndingCharAppear && t->frame == 1)
                cast.emplace_back(f, static_cast<int>(t->param));
            if (t->type == kTypeEndingAdam && t->frame == 1) adamFrame = f;
            if (t->type == kTypeSpray && t->frame == 1) ++sprays;
            if (t->type == kTypeEndingCharAppear && t->param == 9) {
                nameAt[t->frame - 1] = static_cast<EndingCharAppearTask*>(t)->shownName;
            }
        }
        (void)before;
        if (f >= kClosingStart + 1) continue;  // the closing is checked below
        for (int i = 0; i < EndingTask::kMessageCount; ++i) {
            if (ending_->messages[i] && !messageMade.count(i)) messageMade[i] = f;
            if (ending_->messages[i] && ending_->messages[i]->fading && !messageClosed.count(i))
                messageClosed[i] = f;
        }
        for (int i = 0; i < EndingTask::kFirstLetterCount; ++i) {
            if (ending_->firstLetters[i] && !letterMade.count(i)) letterMade[i] = f;
            if (ending_->firstLetters[i] &&
                ending_->firstLetters[i]->life == DemoTextTask::kShaking && !letterShaken.count(i))
                letterShaken[i] = f;
        }
        for (int i = 0; i < EndingTask::kLastLetterCount; ++i) {
            if (ending_->lastLetters[i] && !lastLetterMade.count(i)) lastLetterMade[i] = f;
        }
        fadeAt[f] = ending_->fade;
        if (f == 1000) KeepPicture("good_message");
        if (f == 1500) KeepPicture("good_adam");
        if (f == 2500) KeepPicture("good_the_end");
        if (f == 2866 + 17 * 140 + 60) KeepPicture("good_cast_scrofa");
        if (f == 2866 + 25 * 140 + 60) KeepPicture("good_cast_oratoria");
        if (f == 6946) KeepPicture("good_cast_adam");
        if (f == 7221) KeepPicture("good_thank_you");
    }
    EXPECT_EQ(ExitReason, kExitToTitle);
    EXPECT_EQ(StageNumber, 1);

    // Messages A..I; the tenth slot stays empty.
    const std::map<int, int> made = {{0, 360},  {1, 534},  {2, 684},  {3, 956}, {4, 1486},
                                     {5, 1548}, {6, 1814}, {7, 1928}, {8, 2078}};
    EXPECT_EQ(messageMade, made);
    const std::map<int, int> closed = {{0, 936},  {1, 936},  {2, 936},  {3, 1130}, {4, 1794},
                                       {5, 1794}, {6, 2330}, {7, 2330}, {8, 2330}};
    EXPECT_EQ(messageClosed, closed);
    EXPECT_EQ(ending_->messages[9], nullptr);

    // THE END, then each letter breaks away every 4 frames.
    const std::map<int, int> theEnd = {{0, 2370}, {1, 2378}, {2, 2386},
                                       {3, 2394}, {4, 2402}, {5, 2410}};
    EXPECT_EQ(letterMade, theEnd);
    const std::map<int, int> shaken = {{0, 2788}, {1, 2792}, {2, 2796},
                                       {3, 2800}, {4, 2804}, {5, 2808}};
    EXPECT_EQ(letterShaken, shaken);
    EXPECT_EQ(std::string(ending_->firstLetters[3]->text), "E");
    EXPECT_EQ(ending_->firstLetters[3]->x, 168);

    // THANK YOU FOR PLAYING!: 19 letters, one every 4 frames from 7026.
    ASSERT_EQ(lastLetterMade.size(), 19u);
    std::string spelled;
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(lastLetterMade[i], 7026 + 4 * i);
        spelled += ending_->lastLetters[i]->text;
    }
    EXPECT_EQ(spelled, "THANKYOUFORPLAYING!");
    EXPECT_EQ(ending_->lastLetters[18]->x, 208);
    EXPECT_EQ(ending_->lastLetters[18]->y, 128);

    // The map shows from frame 33 to 287, darkens to 160 for the cast roll,
    // and goes black again before THANK YOU.
    EXPECT_EQ(fadeAt[32], 255);
    EXPECT_EQ(fadeAt[33], 254);
    EXPECT_EQ(fadeAt[287], 0);
    EXPECT_EQ(fadeAt[2807], 0);
    EXPECT_EQ(fadeAt[2866], 160);
    EXPECT_EQ(fadeAt[6946], 160);
    EXPECT_EQ(fadeAt[7101], 255);

    // The player character: made at 1170, 20 sprays in its first 60 frames.
    EXPECT_EQ(adamFrame, 1170);
    EXPECT_EQ(sprays, 20);

    // 29 figures, kinds in order, 140 frames apart.
    ASSERT_EQ(cast.size(), 29u);
    for (int k = 0; k < 29; ++k) {
        EXPECT_EQ(cast[k].first, 2866 + 140 * k) << k;
        EXPECT_EQ(cast[k].second, k);
    }
    // The name types itself out one character every 4 frames.
    EXPECT_EQ(nameAt[0], "T");
    EXPECT_EQ(nameAt[3], "T");
    EXPECT_EQ(nameAt[4], "TW");
    EXPECT_EQ(nameAt[40], "TWIN CANNON");
    EXPECT_EQ(nameAt[100], "TWIN CANNON");

    // Only ADAM is left of the cast: risen to y 64 and darkening.
    std::vector<Character*> left = OfType(kTypeEndingCharAppear);
    ASSERT_EQ(left.size(), 1u);
    auto* adamFigure = static_cast<EndingCharAppearTask*>(left[0]);
    EXPECT_EQ(adamFigure->kind, 28);
    EXPECT_STREQ(adamFigure->shownName, "ADAM");
    EXPECT_EQ(adamFigure->y, 64.0);
    EXPECT_LT(adamFigure->brightness, 255);
    EXPECT_EQ(adamFigure->x, 160 - 10);
    EXPECT_EQ(StageSignals[6], 2.0);
    ASSERT_EQ(OfType(kTypeEndingAdam).size(), 1u);
    EXPECT_EQ(OfType(kTypeEndingAdam)[0]->cellX, 64);

    // The ending tune starts 256 frames after the figure, without loop; the
    // splash sound plays every 8 of its first 60 frames.
    const std::vector<std::string> log = LogLines();
    EXPECT_EQ(FramesOf(log, "pxtone_Tune_Load ./bgm/ending.pttune"),
              std::vector<long long>{1170 + 256});
    EXPECT_EQ(FramesOf(log, "pxtone_Tune_SetLoop 0"), std::vector<long long>{1170 + 256});
    EXPECT_TRUE(FramesOf(log, "gameover.pttune").empty());
    std::vector<long long> splashes;
    for (int a = 0; a < 60; a += 8) splashes.push_back(1170 + a);
    EXPECT_EQ(FramesOf(log, "PlaySoundMem ./data/se/bush.ogg"), splashes);
}

// The player character's rise, frame by frame from its creation.
TEST_F(EndingTest, AdamRisesInFourStepsAndTurns) {
    StartEnding("");
    TaskList.DeleteAll();
    auto* adam = static_cast<EndingAdamTask*>(CreateTask(0, map_.get(), kTypeEndingAdam, 72, 166));
    ASSERT_NE(adam, nullptr);
    struct Step {
        int a;  // the update's frame counter
        double x, y;
        int brightness, cellX;
        bool drawn;
    };
    const Step steps[] = {
        {159, 72, 166, 20, 0, false},  {160, 72, 198, 20, 0, true},   {162, 68, 190, 84, 0, true},
        {168, 65, 182, 132, 0, true},  {174, 63, 174, 164, 0, true},  {180, 62, 166, 180, 0, true},
        {215, 62, 166, 180, 0, true},  {216, 62, 166, 180, 32, true}, {228, 62, 166, 180, 64, true},
        {240, 62, 166, 180, 64, true},
    };
    size_t next = 0;
    for (int a = 0; a <= 240 && next < std::size(steps); ++a) {
        ClearDrawLists();
        adam->Update();
        if (a != steps[next].a) continue;
        const Step& s = steps[next++];
        EXPECT_EQ(adam->x, s.x) << a;
        EXPECT_EQ(adam->y, s.y) << a;
        EXPECT_EQ(adam->brightness, s.brightness) << a;
        EXPECT_EQ(adam->cellX, s.cellX) << a;
        EXPECT_EQ(DrawList[10].count == 1, s.drawn) << a;
    }
    EXPECT_EQ(next, std::size(steps));
}

struct BadCase {
    const char* name;
    int continues;
    int vitality;
    int bgmQuality;
};

class BadEndingTest : public EndingTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadEndingTest, GameOverScoreAndReturnToTheTitle) {
    const BadCase c = GetParam();
    ContinueCount = static_cast<int8_t>(c.continues);
    SettingData::Vitality = static_cast<int8_t>(c.vitality);
    SettingData::BgmQuality = c.bgmQuality;
    Score = 98760;
    StartEnding(kStartHeld);
    EXPECT_EQ(ending_->goodEnding, 0);
    std::map<int, int> letterMade;
    const int kClosingStart = 1104;
    const int kExit = kClosingStart + 1 + 85;
    for (int f = 0; f <= kExit; ++f) {
        Frame();
        ASSERT_EQ(Paused, 0) << f;
        if (f < kExit) {
            ASSERT_EQ(ExitReason, 0) << f;
        }
        for (int i = 0; i < EndingTask::kFirstLetterCount; ++i) {
            if (ending_->firstLetters[i] && !letterMade.count(i)) letterMade[i] = f;
        }
        if (f == 1103) {
            EXPECT_EQ(ending_->state, EndingTask::kScript);
            EXPECT_EQ(ending_->scoreAlpha, 255);
            KeepPicture(std::string("bad_game_over_") + c.name);
        }
        if (f == 983) {
            EXPECT_EQ(ending_->scoreAlpha, 0);
        }
        if (f == kClosingStart) {
            EXPECT_EQ(ending_->state, EndingTask::kClosing);
        }
        ASSERT_TRUE(OfType(kTypeEndingAdam).empty() && OfType(kTypeEndingCharAppear).empty()) << f;
        ASSERT_EQ(ending_->messages[3], nullptr);
    }
    EXPECT_EQ(ExitReason, kExitToTitle);
    EXPECT_EQ(StageNumber, 1);
    EXPECT_EQ(ending_->fade, 255);
    EXPECT_EQ(ending_->scoreAlpha, 0);
    std::string spelled;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(letterMade[i], 956 + 4 * i);
        spelled += ending_->firstLetters[i]->text;
        // The closing breaks the letters away one by one.
        EXPECT_EQ(ending_->firstLetters[i]->life, DemoTextTask::kShaking);
    }
    EXPECT_EQ(spelled, "GAMEOVER");
    EXPECT_EQ(ending_->firstLetters[4]->x, 168);

    const std::vector<std::string> log = LogLines();
    EXPECT_EQ(FramesOf(log, "pxtone_Tune_Stop"), std::vector<long long>{936});
    EXPECT_EQ(FramesOf(log, "pxtone_Tune_Release"), std::vector<long long>{936});
    const std::vector<long long> loads = FramesOf(log, "pxtone_Tune_Load ./bgm/gameover.pttune");
    EXPECT_EQ(loads, c.bgmQuality != 0 ? std::vector<long long>{936} : std::vector<long long>{});
    EXPECT_TRUE(FramesOf(log, "ending.pttune").empty());
}

INSTANTIATE_TEST_SUITE_P(Endings, BadEndingTest,
                         ::testing::Values(BadCase{"continued", 4, 5, 3},
                                           BadCase{"vitality", 5, 6, 3},
                                           BadCase{"bgm_off", 3, 3, 0}),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                             return info.param.name;
                         });

// START once the script has run: the exit comes 62 updates later, and the
// main loop's tidy-up then puts back the new-game values for the title.
TEST_F(EndingTest, ClosingLeadsToANewGameAtTheTitle) {
    ContinueCount = 5;
    Score = 5000;
    NoDamageStreak = 3;
    StartEnding("2 button 1 0 down\n");
    ending_->frame = 7220;  // the script has run (the fade is still full)
    Frames(2);
    EXPECT_EQ(ending_->state, EndingTask::kScript);
    Frames(1);  // frame 7222: START is taken
    EXPECT_EQ(ending_->state, EndingTask::kClosing);
    Frames(61);
    EXPECT_EQ(ExitReason, 0);
    Frames(1);
    ASSERT_EQ(ExitReason, kExitToTitle);
    EXPECT_EQ(StageNumber, 1);
    TidyUpAfterPlay(ExitReason);
    EXPECT_EQ(TaskList.count, 0);
    EXPECT_EQ(StageNumber, 1);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(ContinueCount, 5);
    EXPECT_EQ(NoDamageStreak, 1);
    EXPECT_EQ(BossDefeated, 0);
}

}  // namespace
}  // namespace brennic
