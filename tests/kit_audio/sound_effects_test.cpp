// The kit's sound-effect calls: handles, voices per sound, volume, stop and
// the call log, mixed through kit::AudioMix.
#include <cmath>
#include <fstream>
#include <sstream>

#include "audio/audio_state.h"
#include "audio_fixture.h"
#include "kit/DxLib.h"
#include "platform/platform.h"

namespace {

// A sound whose left sample at frame i is i + 1 and right is -(i + 1): the
// mix of several voices tells exactly where each one is.
int RampSound(int frames, int buffers) {
    kit::Pcm pcm;
    pcm.rate = kit::kMixRate;
    for (int i = 0; i < frames; ++i) {
        pcm.samples.push_back(static_cast<int16_t>(i + 1));
        pcm.samples.push_back(static_cast<int16_t>(-(i + 1)));
    }
    return kit::AddSoundFromPcm("ramp", std::move(pcm), buffers);
}

int ConstantSound(int frames, int value) {
    kit::Pcm pcm;
    pcm.rate = kit::kMixRate;
    pcm.samples.assign(static_cast<size_t>(frames) * 2, static_cast<int16_t>(value));
    return kit::AddSoundFromPcm("constant", std::move(pcm), 3);
}

using SoundEffects = AudioTest;

TEST_F(SoundEffects, AFourthPlayOfAThreeBufferSoundTakesTheVoiceThatStartedFirst) {
    const int h = RampSound(1000, 3);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);  // voice A
    Mix(10);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);  // voice B
    Mix(10);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);  // voice C
    Mix(10);
    // A at frame 30, B at 20, C at 10.
    EXPECT_EQ(Mix(1)[0], 31 + 21 + 11);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);  // replaces A
    auto f = Mix(1);
    EXPECT_EQ(f[0], 22 + 12 + 1);
    EXPECT_EQ(f[1], -(22 + 12 + 1));
    PlaySoundMem(h, KIT_PLAY_BACK, 1);  // replaces B, now the oldest
    EXPECT_EQ(Mix(1)[0], 13 + 2 + 1);
}

TEST_F(SoundEffects, AFinishedVoiceIsReusedBeforeAnyIsStolen) {
    const int h = RampSound(10, 2);
    PlaySoundMem(h, KIT_PLAY_LOOP, 1);  // the oldest voice, looping
    Mix(3);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);  // plays once and ends
    Mix(10);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);  // takes the finished voice
    EXPECT_EQ(Mix(1)[0], 4 + 1);        // the loop (back at frame 3) goes on
}

TEST_F(SoundEffects, VolumeReadingRoundTripsThroughTheCallersScale) {
    const int h = ConstantSound(10, 1000);
    for (int v = 0; v <= 255; ++v) {
        ASSERT_EQ(SetSoundVolume(h, v), 0);
        const int reading = GetSoundVolume(h);
        ASSERT_GE(reading, 0);
        ASSERT_LE(reading, 10000);
        // Scaled back exactly, or by the factor 0.0255 in doubles.
        ASSERT_EQ(static_cast<int>(reading * 255.0 / 10000.0), v) << "volume " << v;
        if (v < 255) {
            ASSERT_EQ(static_cast<int>(reading * 0.0255), v) << "volume " << v;
        }
    }
    // Full volume reads 10000, the top of the scale. (In doubles
    // 10000 * 0.0255 is 254.99999999999997, so that product truncates to
    // 254: a caller must not expect the product alone to give 255 back.)
    EXPECT_EQ(GetSoundVolume(h), 10000);
    EXPECT_EQ(kit::VolumeReading(0), 0);
    SetSoundVolume(h, 300);
    EXPECT_EQ(GetSoundVolume(h), 10000);
    SetSoundVolume(h, -20);
    EXPECT_EQ(GetSoundVolume(h), 0);
}

TEST_F(SoundEffects, VolumeScalesLinearlyAndReachesPlayingVoicesAtOnce) {
    const int h = ConstantSound(1000, 10200);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);
    EXPECT_EQ(Mix(1)[0], 10200);  // 255 = unity
    SetSoundVolume(h, 128);
    EXPECT_NEAR(Mix(1)[0], 10200 * 128 / 255, 1);
    SetSoundVolume(h, 0);
    EXPECT_EQ(Peak(Mix(50)), 0);
    EXPECT_EQ(CheckSoundMem(h), 1);  // silent but still playing
    SetSoundVolume(h, 51);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);  // a new voice starts at the set volume
    EXPECT_NEAR(Mix(1)[0], 2 * (10200 * 51 / 255), 2);
}

TEST_F(SoundEffects, StopSilencesEveryVoiceAndLoopsPlayUntilStopped) {
    const int h = ConstantSound(100, 1000);
    PlaySoundMem(h, KIT_PLAY_LOOP, 1);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);
    EXPECT_EQ(Mix(1)[0], 2000);
    Mix(500);
    EXPECT_EQ(CheckSoundMem(h), 1);
    EXPECT_EQ(Mix(1)[0], 1000);  // only the loop is left
    EXPECT_EQ(StopSoundMem(h), 0);
    EXPECT_EQ(CheckSoundMem(h), 0);
    EXPECT_EQ(Peak(Mix(100)), 0);
    // A "normal" play does not block and plays like a background one.
    EXPECT_EQ(PlaySoundMem(h, KIT_PLAY_NORMAL, 1), 0);
    EXPECT_EQ(CheckSoundMem(h), 1);
    Mix(100);
    EXPECT_EQ(CheckSoundMem(h), 0);
}

TEST_F(SoundEffects, PlayWithoutTopPositionResumesAStoppedSound) {
    const int h = RampSound(1000, 3);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);
    Mix(40);
    StopSoundMem(h);
    PlaySoundMem(h, KIT_PLAY_BACK, 0);
    EXPECT_EQ(Mix(1)[0], 41);
    PlaySoundMem(h, KIT_PLAY_BACK, 0);  // already playing: carries on alone
    EXPECT_EQ(Mix(1)[0], 42);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);
    EXPECT_EQ(Mix(1)[0], 43 + 1);
}

TEST_F(SoundEffects, BadHandlesDoNothingAndHandlesAreNeverZeroOrReused) {
    const int a = ConstantSound(10, 500);
    const int b = ConstantSound(10, 500);
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(DeleteSoundMem(a), 0);
    const int c = ConstantSound(10, 500);
    EXPECT_NE(c, a);
    for (int bad : {0, -1, a, 1, 2, b + 1000}) {
        EXPECT_EQ(PlaySoundMem(bad, KIT_PLAY_BACK, 1), -1) << bad;
        EXPECT_EQ(StopSoundMem(bad), -1) << bad;
        EXPECT_EQ(CheckSoundMem(bad), -1) << bad;
        EXPECT_EQ(SetSoundVolume(bad, 100), -1) << bad;
        EXPECT_EQ(GetSoundVolume(bad), -1) << bad;
        EXPECT_EQ(DeleteSoundMem(bad), -1) << bad;
    }
    EXPECT_EQ(Peak(Mix(20)), 0);
    EXPECT_EQ(InitSoundMem(), 0);
    EXPECT_EQ(CheckSoundMem(b), -1);
    EXPECT_EQ(CheckSoundMem(c), -1);
}

TEST_F(SoundEffects, DeletingAPlayingSoundSilencesIt) {
    const int h = ConstantSound(1000, 700);
    PlaySoundMem(h, KIT_PLAY_LOOP, 1);
    EXPECT_EQ(Mix(1)[0], 700);
    DeleteSoundMem(h);
    EXPECT_EQ(Peak(Mix(10)), 0);
}

TEST_F(SoundEffects, LoadsAnOggFilePlaysItAtTheMixRateAndEndsOnTime) {
    const std::string path = WriteTone("se.ogg", 0.25, 22050);  // 5512.5 -> 5513 samples
    const int h = LoadSoundMem(path.c_str());
    ASSERT_GT(h, 0);
    EXPECT_EQ(CheckSoundMem(h), 0);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);
    const auto out = Mix(11000);
    EXPECT_GT(Peak(out), 12000);
    for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]);
    EXPECT_EQ(CheckSoundMem(h), 1);
    Mix(26);
    EXPECT_EQ(CheckSoundMem(h), 0);
}

TEST_F(SoundEffects, MissingCorruptAndTruncatedFilesFailWithMinusOne) {
    const auto good = audio_synth::EncodeOggVorbis(audio_synth::Tone(440, 0.2, 22050), 22050);
    const std::string cases[] = {
        (dir_ / "missing.ogg").string(),
        WriteBytes("empty.ogg", {}),
        WriteBytes("text.ogg", {'n', 'o', 't', ' ', 'o', 'g', 'g'}),
        WriteBytes("cut.ogg", std::vector<uint8_t>(good.begin(), good.begin() + 60)),
        dir_.string(),
    };
    for (const std::string& path : cases) EXPECT_EQ(LoadSoundMem(path.c_str()), -1) << path;
    EXPECT_EQ(LoadSoundMem(nullptr), -1);
}

TEST_F(SoundEffects, LogsLoadsPlaysStopsAndVolumesByThePathGiven) {
    const std::string logPath = (dir_ / "calls.log").string();
    const std::string path = WriteTone("logged.ogg", 0.05);
    kit::platform::OpenLog(logPath);
    const int h = LoadSoundMem(path.c_str(), 3, -1);
    PlaySoundMem(h, KIT_PLAY_BACK, 1);
    SetSoundVolume(h, 400);
    StopSoundMem(h);
    PlaySoundMem(-1, KIT_PLAY_BACK, 1);
    kit::platform::OpenLog("");
    std::ifstream in(logPath);
    std::vector<std::string> ops;
    for (std::string line; std::getline(in, line);) ops.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(
        ops, (std::vector<std::string>{"LoadSoundMem " + path, "PlaySoundMem " + path,
                                       "SetSoundVolume " + path + " 255", "StopSoundMem " + path}));
}

}  // namespace
