// The audio callback mixes on its own thread while the game thread loads,
// plays, re-prepares and frees; under AddressSanitizer a missing lock or a
// buffer freed while still in a voice shows up here.
#include <atomic>
#include <thread>

#include "audio_fixture.h"
#include "kit/DxLib.h"

namespace {

using AudioThreads = AudioTest;

TEST_F(AudioThreads, MixingGoesOnWhileTheGameThreadChangesEverything) {
    const std::string se = WriteTone("se.ogg", 0.05, 22050);
    const std::string tune = WriteTone("tune.pttune", 0.2, 22050);
    ASSERT_TRUE(pxtone_Ready(nullptr, 1, 44100, 16, 0.1f, 1, nullptr));
    std::atomic<bool> stop{false};
    std::atomic<long> mixed{0};
    std::thread callback([&] {
        std::vector<int16_t> out(2 * 256);
        while (!stop) {
            kit::AudioMix(out.data(), 256);
            ++mixed;
        }
    });
    for (int round = 0; round < 12; ++round) {
        const int h = LoadSoundMem(se.c_str());
        ASSERT_GT(h, 0);
        for (int i = 0; i < 4; ++i) PlaySoundMem(h, round % 2 ? KIT_PLAY_LOOP : KIT_PLAY_BACK, 1);
        SetSoundVolume(h, 40 * round);
        ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, tune.c_str()));
        pxtone_Tune_Start(0, 5);
        pxtone_Reset(nullptr, 1, round % 2 ? 11025 : 44100, 16, 0.1f, 1, nullptr);
        pxtone_Tune_Fadeout(3);
        if (round % 3 == 0) pxtone_Tune_Release();
        DeleteSoundMem(h);
    }
    kit::AudioShutdown();
    const long before = mixed;
    while (mixed < before + 3) std::this_thread::yield();
    stop = true;
    callback.join();
    EXPECT_EQ(Peak(Mix(256)), 0);  // nothing left after the shutdown
}

}  // namespace
