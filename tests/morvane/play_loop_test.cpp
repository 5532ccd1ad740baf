// The play loop run in-process on a headless kit with scripted input.
#include "morvane_fixture.h"

#include "play/PlayLoop.h"

using namespace morvane;
using morvane_test::WorldTest;

class PlayLoopTest : public WorldTest {
protected:
    void Run(const std::string& script, long long frames) {
        KitRunOptions opt;
        opt.headless = true;
        opt.frameLimit = frames;
        std::string error;
        ASSERT_TRUE(KitParseScript(script, &opt.script, &error)) << error;
        KitConfigure(opt);
        ASSERT_EQ(DxLib_Init(), 0);
        result_ = RunPlayLoop();
        returnFrame_ = KitCurrentFrame();
        DxLib_End();
    }
    int result_ = -1;
    long long returnFrame_ = -1;
};

TEST_F(PlayLoopTest, InputMapsKeysToTheActionMasks) {
    KitRunOptions opt;
    opt.headless = true;
    std::string error;
    ASSERT_TRUE(
        KitParseScript("0 key LEFT down\n0 key Z down\n0 key SPACE down\n"
                       "0 key S down\n1 key LEFT up\n1 key UP down\n1 key X down\n",
                       &opt.script, &error))
        << error;
    KitConfigure(opt);
    ASSERT_EQ(DxLib_Init(), 0);
    GameSettings.attackMask = 0x100;
    ProcessMessage();
    ReadInput();
    EXPECT_EQ(inputState, kInputLeft | 0x100u | GameSettings.pauseMask | GameSettings.weaponRMask);
    ProcessMessage();
    ReadInput();
    EXPECT_EQ(previousInput,
              kInputLeft | 0x100u | GameSettings.pauseMask | GameSettings.weaponRMask);
    EXPECT_TRUE(NewlyPressed(kInputUp));
    EXPECT_TRUE(NewlyPressed(GameSettings.jumpMask));
    EXPECT_FALSE(NewlyPressed(0x100));
    DxLib_End();
}

TEST_F(PlayLoopTest, PauseStopsTheWorldUntilPressedAgain) {
    const int start = frameCounter;
    // Frame k is the k-th ProcessMessage; the loop polls input before it.
    Run("10 key SPACE down\n12 key SPACE up\n"   // pause after the frame that sees it
        "30 key SPACE down\n40 key SPACE up\n",  // unpause; holding does not toggle again
        60);
    EXPECT_EQ(result_, 0);  // the frame limit closes the window
    const int played = frameCounter - start;
    // About 60 passes, of which the paused ones (from 11 to 31) run no frame.
    EXPECT_GT(played, 30);
    EXPECT_LT(played, 45);
}

TEST_F(PlayLoopTest, TimerCountsDownAndTimeUpEmptiesHitPoints) {
    Player().kind = kInertKind;  // a player without behaviour does not fall out of the empty map
    timeLeft[0] = 1;
    timeLeft[1] = 0;
    TickTimer();
    EXPECT_EQ(timeLeft[0], 0);
    EXPECT_EQ(timeLeft[1], 59);
    timeLeft[1] = 1;
    Player().hp = 5;
    TickTimer();
    EXPECT_EQ(timeLeft[1], 0);
    EXPECT_EQ(Player().hp, 5);
    TickTimer();
    EXPECT_EQ(Player().hp, 0);
    EXPECT_EQ(timeLeft[0], 0);
    EXPECT_EQ(timeLeft[1], 0);

    // In the loop the tick falls on every 60th frame.
    frameCounter = 0;
    timeLeft[0] = 0;
    timeLeft[1] = 2;
    Player().hp = 7;
    Run("", 125);
    EXPECT_EQ(timeLeft[1], 0);
    EXPECT_EQ(Player().hp, 7);  // 0:00 reached at frame 120; hp goes at 180
    Run("", 60);
    EXPECT_EQ(Player().hp, 0);
}

TEST_F(PlayLoopTest, GameOverWaitsForANewPressThenReturnsToTheTitle) {
    gameOver = 1;
    inputState = GameSettings.attackMask;  // ATTACK still held from play
    const int start = frameCounter;
    Run("0 key Z down\n5 key Z up\n8 key SPACE down\n", 100);
    EXPECT_EQ(result_, 1);
    EXPECT_GE(returnFrame_, 7);  // the held button did not count
    EXPECT_LE(returnFrame_, 9);
    EXPECT_EQ(frameCounter, start);  // the world did not run
}

TEST_F(PlayLoopTest, EscapeQuitsFromEveryState) {
    Run("3 key ESCAPE down\n", 100);
    EXPECT_EQ(result_, 0);
    gameOver = 1;
    Run("3 key ESCAPE down\n", 100);
    EXPECT_EQ(result_, 0);
}

TEST(Pacing, DeadlineStaysOneSixtiethOfASecondOnLongUptimes) {
    // Two days, a month and a year of microseconds: a single-precision target
    // would be off by up to 16 ms here.
    for (long long start : {0LL, 172800000000LL, 2592000000000LL, 31536000000000LL}) {
        EXPECT_NEAR(NextFrameDeadline(start) - static_cast<double>(start), 1000000.0 / 60.0, 0.01)
            << start;
    }
}
