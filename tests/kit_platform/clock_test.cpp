// The virtual clock, frame counting and the frame limit, dates, and random
// numbers of headless runs.
#include "platform_fixture.h"

namespace {

class Clock : public HeadlessKit {};

// Reading the clock advances it, so a busy wait on it always ends; 16666 microseconds is one frame
// at 60 Hz, and the 1000-poll cap stops the test if reads never move time.
TEST_F(Clock, BusyWaitEndsAndTimeAdvancesOnlyWhenRead) {
    Start();
    long long t0 = GetNowHiPerformanceCount();
    int polls = 0;
    while (GetNowHiPerformanceCount() < t0 + 16666) ASSERT_LT(++polls, 1000);
    EXPECT_GT(polls, 10);  // small steps, so the wait does not overshoot much
    long long t1 = GetNowHiPerformanceCount();
    // The 600 bounds how far the last poll step may carry past the target.
    EXPECT_LT(t1 - t0, 16666 + 600);
    // Another kit call between polls brings the step back to a microsecond.
    CheckHitKey(KIT_KEY_SPACE);
    long long a = GetNowHiPerformanceCount();
    EXPECT_EQ(GetNowHiPerformanceCount() - a, 2);
    // WaitTimer moves the clock by exactly the time asked for.
    long long before = GetNowHiPerformanceCount();
    EXPECT_EQ(WaitTimer(2500), 0);
    // 2500 ms is 2,500,000 microseconds; the extra 1 is the step taken by the read that follows
    // the wait.
    EXPECT_EQ(GetNowHiPerformanceCount() - before, 2500000 + 1);
    // Both counters read one clock: milliseconds are the microsecond count divided by 1000,
    // truncated.
    EXPECT_EQ(GetNowCount(), static_cast<int>(GetNowHiPerformanceCount() / 1000));
}

// Two sessions making identical calls (three frames of ProcessMessage plus a 16666-microsecond
// busy wait) must record identical times, so the virtual clock depends only on the sequence of
// calls.
TEST_F(Clock, SameCallsGiveSameTimes) {
    std::vector<long long> runs[2];
    for (auto& times : runs) {
        Start();
        for (int f = 0; f < 3; ++f) {
            ProcessMessage();
            long long base = GetNowHiPerformanceCount();
            while (GetNowHiPerformanceCount() < base + 16666) {}
            times.push_back(GetNowHiPerformanceCount());
        }
        DxLib_End();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// With a limit of 3 the first three calls return 0 and the frame number reads 0, 1, 2 after them;
// the fourth call is past the limit.
TEST_F(Clock, ProcessMessageCountsFramesAndStopsAtTheLimit) {
    KitRunOptions opt;
    opt.frameLimit = 3;
    Start(opt);
    EXPECT_EQ(KitCurrentFrame(), 0);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(ProcessMessage(), 0);
        EXPECT_EQ(KitCurrentFrame(), f);
    }
    EXPECT_EQ(ProcessMessage(), -1);
    EXPECT_EQ(ProcessMessage(), -1);  // and stays so
    DxLib_End();
    EXPECT_EQ(ProcessMessage(), -1);  // no kit running
}

// The script closes at frame 2: the two calls before it return 0 and the one reaching it returns
// -1.
TEST_F(Clock, ScriptedCloseEndsTheLoop) {
    Start("2 close\n");
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(ProcessMessage(), -1);
}

// In a child process with a limit of 2 and a loop that ignores -1, the kit ends the process itself
// with code 0 and a message matching "past its end", and the log records that exit.
TEST(ClockDeath, GameIgnoringTheLimitIsEndedWithZero) {
    TempDir dir;
    KitRunOptions opt;
    opt.headless = true;
    opt.frameLimit = 2;
    opt.logFile = dir.path() + "/calls.log";
    EXPECT_EXIT(
        {
            KitConfigure(opt);
            DxLib_Init();
            for (;;) {
                ProcessMessage();  // a game that never looks at the result
                WaitTimer(16);
            }
        },
        ::testing::ExitedWithCode(0), "past its end");
    EXPECT_NE(ReadText(opt.logFile).find("ExitProcess 0"), std::string::npos);
}

// 60 intervals of 1,000,000 / 60 = 16666.67 microseconds; adding a fixed 16666 per flip would end
// 40 microseconds short of the second, outside the 30 allowed, so each wait must aim at its own
// deadline.
TEST_F(Clock, FlipWaitsPaceByDeadlineWithoutDrift) {
    KitRunOptions opt;
    opt.flipWaits = true;
    Start(opt);
    std::vector<long long> flips;
    for (int i = 0; i < 61; ++i) {
        ProcessMessage();
        ScreenFlip();
        flips.push_back(GetNowHiPerformanceCount());
    }
    // 60 flips take one second to within the polls' microseconds.
    EXPECT_NEAR(static_cast<double>(flips[60] - flips[0]), 1000000.0, 30.0);
    for (int i = 1; i < 61; ++i)
        EXPECT_NEAR(static_cast<double>(flips[i] - flips[i - 1]), 16667.0, 30.0);
}

// Without a set date the year reads 2026; with dateSet the given fields come back, and a null
// target returns -1.
TEST_F(Clock, DateIsFixedOrGiven) {
    Start();
    KitDateTime d{};
    ASSERT_EQ(GetLocalDateTime(&d), 0);
    EXPECT_EQ(d.Year, 2026);
    EXPECT_EQ(GetLocalDateTime(nullptr), -1);
    DxLib_End();
    KitRunOptions opt;
    opt.dateSet = true;
    opt.date = KitDateTime{2026, 12, 24, 18, 30, 5};
    Start(opt);
    ASSERT_EQ(GetLocalDateTime(&d), 0);
    EXPECT_EQ(d.Mon, 12);
    EXPECT_EQ(d.Day, 24);
    EXPECT_EQ(d.Sec, 5);
}

// Each draw reconfigures a headless session with the seed, so an equal seed repeats the 200 values
// exactly and another seed differs.
TEST_F(Clock, RandomRangeAndDeterminismBySeed) {
    auto draw = [](uint32_t seed) {
        KitRunOptions opt;
        opt.headless = true;
        opt.seed = seed;
        KitConfigure(opt);
        std::vector<int> v;
        for (int i = 0; i < 200; ++i) v.push_back(GetRandom(i % 7));
        return v;
    };
    EXPECT_EQ(draw(1), draw(1));
    EXPECT_NE(draw(1), draw(2));
    KitConfigure(KitRunOptions{});
    // GetRandom(3) covers 0 to 3 inclusive; 4000 draws expect about 1000 each, with 800 as the
    // floor.
    int hits[4] = {};
    for (int i = 0; i < 4000; ++i) {
        int r = GetRandom(3);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 3);
        ++hits[r];
    }
    for (int h : hits) EXPECT_GT(h, 800);  // every value comes up, about evenly
    EXPECT_EQ(GetRandom(0), 0);
    EXPECT_EQ(GetRandom(-5), 0);
    int big = GetRandom(0x7fffffff);
    EXPECT_GE(big, 0);
    SRand(42);
    int a = GetRandom(1000000);
    SRand(42);
    EXPECT_EQ(GetRandom(1000000), a);
}

}  // namespace
