// The stage-start screen's timeline in the real play frame (letters, start
// tune, explosions, the pieces, the player, input and the time bonus), the
// restart screen, and the demo-text letters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/effects/FallingObjectTask.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Setting.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "player_fixture.h"
#include "scenes/DemoTextTask.h"
#include "scenes/StageRestartTask.h"
#include "scenes/StageStartTask.h"

namespace brennic {
namespace {

using brennic_test::AreaWithGround;
using brennic_test::PlayTest;

// A 40 x 15 area whose ground runs at y 200 from x -64 to 704; the time-bonus check below depends
// on the 40 x 15 size.
std::vector<uint8_t> FlatArea() { return AreaWithGround(40, 15, 0, 0, {{-64, 200}, {704, 200}}); }

// State 0 runs frames 0..201 (the digit is at rest from 57 on, the switch
// comes at the first frame above 200), state 1 frames 202..251 (counter
// 1..50) and state 2 frames 252..431 (counter 1..180).
constexpr int kPlayerFrame = 251;
// Input comes on in this frame, 24 frames after the player appears.
constexpr int kInputFrame = 275;
// The last frame of state 2 (counter 180). The task is marked dead after it and is gone one frame
// later.
constexpr int kLastFrame = 431;

TEST_F(PlayTest, StageStartTimelineFromLettersToPlayerAndInput) {
    // START in frame 100 and the walk button from frame 260 on: both are
    // ignored until input comes on.
    Start("100 button 1 0 down\n101 button 1 0 up\n260 button 1 7 down\n", FlatArea());
    // Creating the task for stage 3 sets the map's stage number, and input stays off.
    ASSERT_NE(CreateTask(3, map_.get(), kTypeStageStart, 0, 0), nullptr);
    auto* start = static_cast<StageStartTask*>(OfType(kTypeStageStart)[0]);
    EXPECT_EQ(map_->stageNumber, 3);
    EXPECT_EQ(InputEnabled, 0);

    int f = 0;
    int explosionsInState1 = 0;
    // Runs frames 0..250, the frames before the player appears.
    for (; f < kPlayerFrame; ++f) {
        Frame();
        // By frame 40 all six letters of "STAGE3" stand 16 apart from x 112, so the digit is at
        // 112 + 16 * 5 = 192.
        if (f == 40) {
            const char expected[] = "STAGE3";
            for (int i = 0; i < 6; ++i) {
                ASSERT_NE(start->letters[i], nullptr);
                EXPECT_EQ(start->letters[i]->text[0], expected[i]);
                EXPECT_EQ(start->letters[i]->x, 112 + 16 * i);
            }
        }
        // One frame earlier the sixth letter is not made yet.
        if (f == 39) {
            EXPECT_EQ(start->letters[5], nullptr);
        }
        // The fade reaches 0 in frame 117 and is still 3 in frame 116.
        if (f == 117) {
            EXPECT_EQ(start->fade, 0);
        }
        if (f == 116) {
            EXPECT_EQ(start->fade, 3);
        }
        // The switch comes at the first frame above 200, so frame 200 still shows the letters
        // state.
        if (f == 201) {
            EXPECT_EQ(start->state, StageStartTask::kExplosions);
        }
        if (f == 200) {
            EXPECT_EQ(start->state, StageStartTask::kTitleLetters);
        }
        // Counts each explosion once, in its first frame. Frames 202..250 are 49 frames, and two
        // new bursts per frame give 98.
        if (start->state == StageStartTask::kExplosions && f >= 202) {
            for (Character* e : OfType(kTypeExplode)) explosionsInState1 += e->frame == 1;
        }
        EXPECT_EQ(CurrentPlayer, nullptr) << f;
        EXPECT_EQ(Paused, 0);
    }
    EXPECT_EQ(explosionsInState1, 2 * 49);
    // The emblem burst, the player, the stage tune and the player graphic all come in this one
    // frame.
    Frame();  // frame 251: the emblem bursts and the player appears
    ++f;
    ASSERT_NE(CurrentPlayer, nullptr);
    EXPECT_EQ(start->state, StageStartTask::kFallingPieces);
    EXPECT_EQ(start->emblemGone, 1);
    for (FallingObjectTask* piece : brennic_test::RawSlots(start->pieces))
        ASSERT_NE(piece, nullptr);
    // Piece 5 starts at offset (12, 11) from (136, 112), and its cell row depends on the stage
    // number.
    EXPECT_EQ(start->pieces[5]->x, 136 + 12);
    EXPECT_EQ(start->pieces[5]->y, 112 + 11);
    EXPECT_EQ(start->pieces[5]->cellY, 86);  // stage 3's debris row
    EXPECT_EQ(InputEnabled, 0);

    // Through frames 252..275 the player stays put at x 150, and input turns on only in the last
    // of them.
    for (; f <= kInputFrame; ++f) {
        Frame();
        EXPECT_EQ(CurrentPlayer->x, 150.0) << f;
        EXPECT_EQ(InputEnabled, f == kInputFrame ? 1 : 0) << f;
    }
    // The allowance of a 40 x 15 area, less this frame's countdown.
    EXPECT_EQ(TimeBonus, 40 * 150 - 10);
    // The walk button has been held since frame 260 but is read only now, so one step moves the
    // player 1.8 from 150.
    Frame();  // the held walk button is read now
    ++f;
    EXPECT_DOUBLE_EQ(CurrentPlayer->x, 151.8);
    // Pieces that reached y 154 stop where they are.
    for (; f <= kLastFrame; ++f) Frame();
    for (FallingObjectTask* piece : brennic_test::RawSlots(start->pieces))
        EXPECT_GE(piece->y + 6, 160);
    const double stopped = start->pieces[0]->y;
    // Dead is set after the last frame, and the next frame removes the task.
    EXPECT_NE(start->dead, 0);
    Frame();
    EXPECT_TRUE(OfType(kTypeStageStart).empty());
    EXPECT_LT(stopped, 170.0);

    const std::vector<std::string> log = LogLines();
    // The start tune plays without a loop from frame 0. The stage tune, with its loop, replaces it
    // in the player frame.
    EXPECT_EQ(FramesOf(log, "pxtone_Tune_Load ./bgm/start.pttune"), std::vector<long long>{0});
    EXPECT_EQ(FramesOf(log, "pxtone_Tune_SetLoop 0"), std::vector<long long>{0});
    EXPECT_EQ(FramesOf(log, "pxtone_Tune_Load ./bgm/bgm1.pttune"),
              std::vector<long long>{kPlayerFrame});
    EXPECT_EQ(FramesOf(log, "pxtone_Tune_SetLoop 1"), std::vector<long long>{kPlayerFrame});
    EXPECT_EQ(FramesOf(log, "LoadGraph ./data/graphics/player.png"),
              std::vector<long long>{kPlayerFrame});
    // The sound checks below need loaded sound slots, so they run only with sample data.
    if (!haveSampleData_)
        GTEST_SKIP() << "built without the sample-data generator: no sounds to check";
    std::vector<long long> ticks;
    // A destroy sound every 4 frames of state 1: counters 4, 8, ..., 48, which are frames
    // 205..249, twelve in all.
    for (int k = 4; k < 50; k += 4) ticks.push_back(201 + k);
    EXPECT_EQ(FramesOf(log, "PlaySoundMem ./data/se/destroy.ogg"), ticks);
    EXPECT_EQ(FramesOf(log, "PlaySoundMem ./data/se/explode.ogg"),
              std::vector<long long>{kPlayerFrame});
}

TEST_F(PlayTest, StageStartSetsLettersShakingAndExplodesSixteenWaysAtFifty) {
    Start("", FlatArea());
    CreateTask(1, map_.get(), kTypeStageStart, 0, 0);
    auto* start = static_cast<StageStartTask*>(OfType(kTypeStageStart)[0]);
    // State 1 begins at frame 202, so this reaches its counter 4. The first letter shakes and the
    // second is still at rest.
    Frames(202 + 4);  // state-1 frame 4: S shakes
    EXPECT_EQ(start->letters[0]->life, DemoTextTask::kShaking);
    EXPECT_EQ(start->letters[1]->life, DemoTextTask::kAtRest);
    Frames(20);  // frame 24: the digit too
    for (DemoTextTask* letter : brennic_test::RawSlots(start->letters))
        EXPECT_EQ(letter->life, DemoTextTask::kShaking);
    // Advances to state-1 counter 50.
    Frames(50 - 24);
    // Sixteen bursts from (144, 120) at speed 4, 22.5 degrees apart
    // clockwise from straight up: after their first step they lie 4 pixels
    // out in those directions.
    std::vector<double> directions;
    for (Character* e : OfType(kTypeExplode)) {
        const double dx = e->x - 144, dy = e->y - 120;
        // Keeps only bursts in their first frame that lie exactly 4 pixels from the centre.
        if (e->frame == 1 && std::fabs(std::hypot(dx, dy) - 4.0) < 1e-6) {
            // Screen y grows downward, so atan2(dx, -dy) gives the angle clockwise from straight
            // up. Negative results are wrapped into 0..360.
            double degrees = std::atan2(dx, -dy) * 180.0 / std::acos(-1.0);
            if (degrees < -1e-6) degrees += 360.0;
            directions.push_back(degrees);
        }
    }
    ASSERT_EQ(directions.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        // The expected angles are 22.5 * i truncated to whole degrees, for example 22 for i = 1
        // and 67 for i = 3. They are compared in the order OfType returns.
        const double wanted = static_cast<int>(22.5 * i);
        EXPECT_NEAR(directions[i], wanted, 1e-6) << i;
    }
}

TEST_F(PlayTest, RestartMakesOnePlayerAtOnceThenFadesInFourteenUpdates) {
    // Quality 0 must stop the tune without loading a new one, while quality 3 loads one.
    for (int quality : {3, 0}) {
        SCOPED_TRACE(quality);
        Start("", FlatArea());
        SettingData::BgmQuality = quality;
        InputEnabled = 0;
        CreateTask(0, map_.get(), kTypeStageRestart, 0, 0);
        auto* restart = static_cast<StageRestartTask*>(OfType(kTypeStageRestart)[0]);
        // The first update makes exactly one player and turns input on.
        Frame();
        EXPECT_EQ(OfType(kTypePlayer).size(), 1u);
        EXPECT_NE(CurrentPlayer, nullptr);
        EXPECT_EQ(InputEnabled, 1);
        std::vector<int> fades{restart->fade};
        // Collects the fade after each frame until the task dies. That gives 14 values, starting
        // at 240 and reaching 0 in the 13th.
        while (!restart->dead) {
            Frame();
            fades.push_back(restart->fade);
        }
        EXPECT_EQ(fades.size(), 14u);
        EXPECT_EQ(fades.front(), 240);
        EXPECT_EQ(fades[12], 0);
        EXPECT_EQ(OfType(kTypePlayer).size(), 1u);
        const std::vector<std::string> log = LogLines();
        EXPECT_EQ(FramesOf(log, "pxtone_Tune_Stop"), std::vector<long long>{0});
        EXPECT_EQ(FramesOf(log, "pxtone_Tune_Load").size(), quality == 0 ? 0u : 1u);
        // Resets the fixture so that the second quality starts from a fresh run.
        TearDown();
        SetUp();
    }
}

TEST(DemoText, CopiesConvergeFromEightDirectionsThenRest) {
    // The eight copies start 64 pixels out: copy 0 above, copy 2 to the right and copy 4 below.
    DemoTextTask letter(100, 50, 'S');
    letter.Update();  // frame 0
    EXPECT_NEAR(letter.copies[0][0], 100, 1e-9);
    EXPECT_NEAR(letter.copies[0][1], 50 - 64, 1e-9);
    EXPECT_NEAR(letter.copies[2][0], 100 + 64, 1e-9);
    EXPECT_NEAR(letter.copies[2][1], 50, 1e-9);
    EXPECT_NEAR(letter.copies[4][1], 50 + 64, 1e-9);
    EXPECT_EQ(letter.alpha, 0);
    // After 16 more updates every copy sits on the letter and alpha is 64, which is 4 per update
    // from 0. The letter still converges until frame 17.
    for (int f = 1; f <= 16; ++f) letter.Update();
    for (auto& copy : letter.copies) {
        EXPECT_NEAR(copy[0], 100, 1e-9);
        EXPECT_NEAR(copy[1], 50, 1e-9);
    }
    EXPECT_EQ(letter.alpha, 64);
    EXPECT_EQ(letter.life, DemoTextTask::kConverging);
    letter.Update();  // frame 17
    EXPECT_EQ(letter.life, DemoTextTask::kAtRest);
}

TEST(DemoText, ShakingBeforeConvergingJittersAroundTheLetterAndFadesByFour) {
    brennic_test::KitSession kit;
    ASSERT_TRUE(kit.started());
    DemoTextTask letter(100, 50, 'G');
    // Ten updates give alpha 9 * 4 = 36.
    for (int f = 0; f < 10; ++f) letter.Update();
    EXPECT_EQ(letter.alpha, 36);
    // Forced to shake mid-convergence, alpha falls by 4 per update down to 0. Each copy jitters 1
    // or 2 pixels off the letter on both axes.
    letter.life = DemoTextTask::kShaking;
    for (int f = 0; f < 12; ++f) {
        letter.Update();
        EXPECT_EQ(letter.alpha, std::max(0, 36 - 4 * (f + 1)));
        for (auto& copy : letter.copies) {
            const double dx = std::fabs(copy[0] - 100), dy = std::fabs(copy[1] - 50);
            EXPECT_TRUE(dx == 1 || dx == 2) << dx;
            EXPECT_TRUE(dy == 1 || dy == 2) << dy;
        }
    }
    // A shaking letter does not go back to rest.
    EXPECT_EQ(letter.life, DemoTextTask::kShaking);
}

}  // namespace
}  // namespace brennic
