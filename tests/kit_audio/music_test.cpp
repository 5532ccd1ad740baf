// The music library's states, driven by mixing frames: a tune played once
// ends, a loop goes on, fades finish, stop/start/release, the library's rate.
#include <fstream>

#include "audio_fixture.h"
#include "platform/platform.h"

namespace {

// Every argument of Ready and Reset is fixed except channel count and rate, the two the tests
// vary. Tunes are plain Ogg tones at 44100 Hz.
class Music : public AudioTest {
protected:
    // A tune of `seconds` at 44100 Hz (so its frames are known exactly).
    std::string Tune(const std::string& name, double seconds, double freq = 440) {
        return WriteTone(name, seconds, 44100, freq);
    }
    static bool Ready(int rate = 44100, int channels = 1) {
        return pxtone_Ready(nullptr, channels, rate, 16, 0.1f, 1, nullptr);
    }
    static bool Reset(int rate, int channels = 1) {
        return pxtone_Reset(nullptr, channels, rate, 16, 0.1f, 1, nullptr);
    }
};

TEST_F(Music, NothingLoadsOrStartsBeforeReadyOrAfterRelease) {
    const std::string path = Tune("a.pttune", 0.1);
    EXPECT_FALSE(pxtone_Tune_Load(nullptr, nullptr, path.c_str()));
    EXPECT_FALSE(pxtone_Tune_Start(0, 0));
    EXPECT_FALSE(pxtone_Tune_IsStreaming());
    EXPECT_FALSE(pxtone_Tune_Fadeout(100));
    EXPECT_EQ(pxtone_Tune_Stop(), 0);
    // Three channels, zero channels, a zero rate, a rate of 100 and a rate of a million must all
    // be refused. The load after them still fails, so none of them left the library ready.
    for (auto [channels, rate] : {std::pair{3, 44100}, {0, 44100}, {1, 0}, {1, 100}, {2, 1000000}})
        EXPECT_FALSE(Ready(rate, channels)) << channels << " " << rate;
    EXPECT_FALSE(pxtone_Tune_Load(nullptr, nullptr, path.c_str()));

    ASSERT_TRUE(Ready());
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, path.c_str()));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    // Release while a tune is streaming stops it at once, and the library has to be readied again
    // before anything loads.
    pxtone_Release();
    EXPECT_FALSE(pxtone_Tune_IsStreaming());
    EXPECT_EQ(Peak(Mix(100)), 0);
    EXPECT_FALSE(pxtone_Tune_Start(0, 0));
    EXPECT_FALSE(pxtone_Tune_Load(nullptr, nullptr, path.c_str()));
    pxtone_Release();  // twice is harmless
}

TEST_F(Music, ATunePlayedOnceStopsStreamingAtItsLastFrame) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, Tune("once.pttune", 0.1).c_str()));
    EXPECT_FALSE(pxtone_Tune_IsStreaming());  // loaded, not started
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));     // the loop flag starts off
    EXPECT_TRUE(pxtone_Tune_IsStreaming());
    // 0.1 s at 44100 Hz is 4410 frames. After 4409 frames the tune is still streaming, and the
    // 4410th frame ends it.
    EXPECT_GT(Peak(Mix(4409)), 12000);
    EXPECT_TRUE(pxtone_Tune_IsStreaming());
    Mix(1);
    EXPECT_FALSE(pxtone_Tune_IsStreaming());
    EXPECT_EQ(Peak(Mix(100)), 0);
    // Still loaded: it starts again from the beginning.
    EXPECT_TRUE(pxtone_Tune_Start(0, 0));
    EXPECT_TRUE(pxtone_Tune_IsStreaming());
}

TEST_F(Music, ALoopingTuneKeepsStreamingAndTheLoopFlagAppliesAtTheNextStart) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, Tune("loop.pttune", 0.1).c_str()));
    pxtone_Tune_SetLoop(true);
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    pxtone_Tune_SetLoop(false);  // not for the tune already playing
    // Over three full passes of the 4410-frame tune. It keeps looping because the loop flag was
    // read when it started.
    Mix(4410 * 3 + 100);
    EXPECT_TRUE(pxtone_Tune_IsStreaming());
    EXPECT_GT(Peak(Mix(441)), 12000);
    // This restart reads the now-false loop flag, so one tune length of 4410 frames ends it.
    pxtone_Tune_Start(0, 0);
    Mix(4410);
    EXPECT_FALSE(pxtone_Tune_IsStreaming());
}

TEST_F(Music, FadeoutRampsToSilenceThenStopsButKeepsTheTune) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, Tune("fade.pttune", 1.0).c_str()));
    pxtone_Tune_SetLoop(true);
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    Mix(1000);
    // 441 + 3528 + 440 = 4409 frames stay inside the ramp, so the single frame after them is the
    // one that ends the tune.
    ASSERT_TRUE(pxtone_Tune_Fadeout(100));  // 4410 frames
    const int first = Peak(Mix(441));
    Mix(441 * 8);
    const int last = Peak(Mix(440));
    EXPECT_GT(first, 12000);
    EXPECT_LT(last, first / 6);
    EXPECT_TRUE(pxtone_Tune_IsStreaming());
    Mix(1);
    EXPECT_FALSE(pxtone_Tune_IsStreaming());
    EXPECT_EQ(Peak(Mix(1000)), 0);
    EXPECT_FALSE(pxtone_Tune_Fadeout(100));  // nothing playing
    // The fade does not carry over: a new start plays at full level.
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));    // full volume again
    EXPECT_GT(Peak(Mix(441)), 12000);
}

TEST_F(Music, FadeInStartsSilentAndRisesToFull) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, Tune("in.pttune", 1.0).c_str()));
    // 200 ms is 8820 frames. After all of them have been mixed, the next 441 frames are at full
    // level.
    ASSERT_TRUE(pxtone_Tune_Start(0, 200));  // 8820 frames
    const int first = Peak(Mix(441));
    Mix(8820 - 441);
    EXPECT_LT(first, 1000);
    EXPECT_GT(Peak(Mix(441)), 12000);
}

TEST_F(Music, StopSilencesAndReportsThePositionInTheLibrarysSamples) {
    ASSERT_TRUE(Ready(22050));
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, Tune("stop.pttune", 2.0).c_str()));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    const auto opening = Mix(2000);
    // 2000 + 42100 = 44100 mix frames, one second. Stop reports it in the library's own rate:
    // 22050 samples.
    Mix(42100);  // one second in all
    EXPECT_EQ(pxtone_Tune_Stop(), 22050);
    EXPECT_FALSE(pxtone_Tune_IsStreaming());
    EXPECT_EQ(Peak(Mix(1000)), 0);
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    EXPECT_EQ(Mix(2000), opening);  // from the beginning again
    pxtone_Tune_Stop();
    ASSERT_TRUE(pxtone_Tune_Start(11025, 0));  // half a second in
    Mix(100);
    // Starting at 11025 library samples is half a second in. 100 mix frames at 44100 Hz are 50
    // samples at 22050 Hz.
    EXPECT_EQ(pxtone_Tune_Stop(), 11025 + 50);
}

TEST_F(Music, ReleaseAndFailedLoadsLeaveNoTune) {
    ASSERT_TRUE(Ready());
    const std::string good = Tune("good.pttune", 0.5);
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, good.c_str()));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    EXPECT_TRUE(pxtone_Tune_Release());
    EXPECT_FALSE(pxtone_Tune_IsStreaming());
    EXPECT_FALSE(pxtone_Tune_Start(0, 0));
    EXPECT_FALSE(pxtone_Tune_Release());  // none loaded: nothing happens
    EXPECT_EQ(Peak(Mix(100)), 0);

    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, good.c_str()));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    // 300 bytes of 'x' are not a valid file, and the second path does not exist. Each failed load
    // also drops the tune that was loaded and playing.
    const std::string corrupt = WriteBytes("bad.ptcop", std::vector<uint8_t>(300, 'x'));
    for (const std::string& bad : {corrupt, (dir_ / "missing.ptcop").string()}) {
        EXPECT_FALSE(pxtone_Tune_Load(nullptr, nullptr, bad.c_str()));
        EXPECT_FALSE(pxtone_Tune_IsStreaming());
        EXPECT_FALSE(pxtone_Tune_Start(0, 0));
        EXPECT_EQ(Peak(Mix(100)), 0);
    }
    EXPECT_FALSE(pxtone_Tune_Load(nullptr, nullptr, nullptr));
}

TEST_F(Music, VolumeAppliesNowAndToLaterTunes) {
    ASSERT_TRUE(Ready());
    const std::string path = Tune("vol.pttune", 0.5);
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, path.c_str()));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    const auto full = Mix(4000);
    ASSERT_GT(Peak(full), 12000);
    // Each sample scaled, whichever way the volume was set. `from` counts
    // frames into the tune.
    auto expectScaled = [&](const std::vector<int16_t>& got, double volume, size_t from) {
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_NEAR(got[i], full[from * 2 + i] * volume, 1.0) << "sample " << from * 2 + i;
    };
    // Restarted from frame 0 so that offsets line up with `full`.
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    Mix(2000);
    pxtone_Tune_SetVolume(0.4f);  // while it plays
    expectScaled(Mix(1000), 0.4, 2000);
    pxtone_Tune_Stop();
    pxtone_Tune_Release();
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, path.c_str()));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));  // a later tune
    // The 0.4 volume survives Stop, Release and a fresh Load.
    expectScaled(Mix(2000), 0.4, 0);
    pxtone_Tune_SetVolume(0.0f);
    EXPECT_EQ(Peak(Mix(1000)), 0);
    pxtone_Tune_SetVolume(7.0f);  // above full is full
    // These are tune frames 3000 to 3999: 2000 frames were mixed at 0.4 and 1000 more in silence.
    expectScaled(Mix(1000), 1.0, 3000);
}

TEST_F(Music, TheLibrarysRateShapesTheSoundAndResetKeepsThePlace) {
    ASSERT_TRUE(Ready(44100));
    // An 8000 Hz tone: above what 11025 Hz can carry, well inside 22050.
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, Tune("rate.pttune", 2.0, 8000).c_str()));
    pxtone_Tune_SetLoop(true);
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    const auto at44100 = Mix(4000);
    EXPECT_GT(Peak(at44100), 12000);

    ASSERT_TRUE(Reset(11025));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    // Taken down to 11025 Hz the tone is filtered out, not folded back
    // into the band as an audible 3025 Hz image.
    const auto at11025 = Mix(4000);
    // 8000 Hz is above half of 11025 Hz. Folded back, it would appear at 11025 - 8000 = 3025 Hz.
    // The first 400 frames are left out of the measure.
    EXPECT_LT(Peak(std::vector<int16_t>(at11025.begin() + 400, at11025.end())), 200);

    // Reset while playing goes on from the same time.
    Mix(44100 - 4000);  // one second in
    ASSERT_TRUE(Reset(22050));
    EXPECT_TRUE(pxtone_Tune_IsStreaming());
    Mix(22050);
    // One second plus 22050 mix frames (half a second) is 1.5 s, or 33075 samples at 22050 Hz,
    // give or take 2.
    EXPECT_NEAR(pxtone_Tune_Stop(), 33075, 2);  // 1.5 s at 22050
    // A rate of 2 is refused, leaving the library as it was. The Reset to 44100 that follows then
    // reproduces the first 4000 frames exactly.
    EXPECT_FALSE(Reset(2));                     // unusable: nothing changes
    ASSERT_TRUE(Reset(44100));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    EXPECT_EQ(Mix(4000), at44100);
}

TEST_F(Music, LogsEveryCallWithItsArguments) {
    const std::string logPath = (dir_ / "calls.log").string();
    const std::string path = Tune("log.pttune", 0.05);
    // The log is closed with an empty path before it is read back.
    kit::platform::OpenLog(logPath);
    Ready(22050);
    pxtone_Tune_SetLoop(true);
    pxtone_Tune_Load(nullptr, nullptr, path.c_str());
    pxtone_Tune_Start(0, 0);
    pxtone_Tune_SetVolume(0.4f);
    pxtone_Tune_Fadeout(4600);
    pxtone_Tune_IsStreaming();
    pxtone_Tune_Stop();
    pxtone_Tune_Release();
    Reset(11025);
    pxtone_Release();
    kit::platform::OpenLog("");
    std::ifstream in(logPath);
    std::vector<std::string> ops;
    // Drops everything up to the first space of each line. A line with no space is kept whole,
    // because npos + 1 wraps to 0.
    for (std::string line; std::getline(in, line);) ops.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(ops, (std::vector<std::string>{
                       "pxtone_Ready 22050", "pxtone_Tune_SetLoop 1", "pxtone_Tune_Load " + path,
                       "pxtone_Tune_Start 0 0", "pxtone_Tune_SetVolume 0.40",
                       "pxtone_Tune_Fadeout 4600", "pxtone_Tune_IsStreaming", "pxtone_Tune_Stop",
                       "pxtone_Tune_Release", "pxtone_Reset 11025", "pxtone_Release"}));
}

}  // namespace
