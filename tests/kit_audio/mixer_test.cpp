// The pure mixer on hand-made voices: exact sums, saturation, gain, ends,
// loops and fades, and the same result however the frames are split.
#include <gtest/gtest.h>

#include <vector>

#include "audio/mixer.h"

namespace {

using kit::kUnityGain;
using kit::Voice;

// Stereo frames from (left, right) pairs.
std::vector<int16_t> Frames(std::initializer_list<std::pair<int, int>> lr) {
    std::vector<int16_t> s;
    for (auto [l, r] : lr) {
        s.push_back(static_cast<int16_t>(l));
        s.push_back(static_cast<int16_t>(r));
    }
    return s;
}

std::vector<int16_t> Constant(int frames, int value) {
    return std::vector<int16_t>(static_cast<size_t>(frames) * 2, static_cast<int16_t>(value));
}

// The voice only points into `pcm`, so the vector must outlive every mix of the voice.
Voice Play(const std::vector<int16_t>& pcm, bool loop = false, int32_t gain = kUnityGain) {
    Voice v;
    v.pcm = pcm.data();
    v.frames = static_cast<int64_t>(pcm.size() / 2);
    v.active = true;
    v.loop = loop;
    v.gain = gain;
    return v;
}

std::vector<int16_t> MixFrames(std::vector<Voice>& voices, int frames) {
    // Prefilled with 12345 so that any sample the mixer fails to write, including the silence
    // after a voice ends, shows up as a mismatch.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
    kit::MixVoices(voices, out.data(), frames);
    return out;
}

TEST(Mixer, SumsVoicesSampleForSampleAndGoesSilentAfterTheirEnd) {
    const auto a = Frames({{100, -100}, {200, -200}, {300, -300}});
    const auto b = Frames({{1, 2}, {3, 4}});
    std::vector<Voice> voices{Play(a), Play(b)};
    // b has two frames, so frame 3 is a alone. Frame 4 is zero because both voices have ended.
    EXPECT_EQ(MixFrames(voices, 4), Frames({{101, -98}, {203, -196}, {300, -300}, {0, 0}}));
    EXPECT_FALSE(voices[0].active);
    EXPECT_FALSE(voices[1].active);
}

TEST(Mixer, SaturatesInsteadOfWrapping) {
    const auto loud = Frames({{30000, -30000}, {-32768, 32767}});
    std::vector<Voice> voices{Play(loud), Play(loud), Play(loud)};
    // Three times 30000 is 90000, clamped to 32767. Three times -32768 clamps to -32768 rather
    // than wrapping.
    EXPECT_EQ(MixFrames(voices, 2), Frames({{32767, -32768}, {-32768, 32767}}));
}

TEST(Mixer, AppliesGainAndSkipsInactiveVoices) {
    const auto pcm = Frames({{1000, -1000}, {32767, -32768}});
    Voice muted = Play(pcm);
    muted.active = false;
    std::vector<Voice> voices{Play(pcm, false, kUnityGain / 2), Play(pcm, false, 0), muted};
    // Only the half-gain voice is heard: 1000 becomes 500, 32767 becomes 16383 and -32768 becomes
    // -16384. The zero-gain voice adds nothing and the inactive one is skipped.
    EXPECT_EQ(MixFrames(voices, 2), Frames({{500, -500}, {16383, -16384}}));
}

TEST(Mixer, LoopingVoiceWrapsToItsStart) {
    const auto pcm = Frames({{1, 1}, {2, 2}, {3, 3}});
    std::vector<Voice> voices{Play(pcm, true)};
    EXPECT_EQ(MixFrames(voices, 7),
              Frames({{1, 1}, {2, 2}, {3, 3}, {1, 1}, {2, 2}, {3, 3}, {1, 1}}));
    EXPECT_TRUE(voices[0].active);
    // Seven frames over a three-frame loop leave the position at 7 mod 3 = 1.
    EXPECT_EQ(voices[0].pos, 1);
}

TEST(Mixer, FadeOutRampsLinearlyAndEndsTheVoiceWithTheRamp) {
    const auto pcm = Constant(100, 10000);
    std::vector<Voice> voices{Play(pcm, true)};
    kit::StartRamp(&voices[0], 0, 4, true);
    const auto out = MixFrames(voices, 6);
    EXPECT_EQ(out,
              Frames({{10000, 10000}, {7500, 7500}, {5000, 5000}, {2500, 2500}, {0, 0}, {0, 0}}));
    EXPECT_FALSE(voices[0].active);
}

TEST(Mixer, FadeOutEndsTheVoiceAsSoonAsTheLastRampFrameIsMixed) {
    const auto pcm = Constant(100, 10000);
    std::vector<Voice> voices{Play(pcm, true)};
    kit::StartRamp(&voices[0], 0, 4, true);
    // Mixing exactly the four ramp frames ends the voice. No extra frame is needed.
    MixFrames(voices, 4);
    EXPECT_FALSE(voices[0].active);
}

TEST(Mixer, FadeInRisesToFullAndKeepsPlaying) {
    const auto pcm = Constant(100, 8000);
    std::vector<Voice> voices{Play(pcm)};
    // The fade starts at 0, so the ramp rises from silence in steps of 2000. It holds at 8000 once
    // it reaches unity.
    voices[0].fade = 0;
    kit::StartRamp(&voices[0], kUnityGain, 4, false);
    EXPECT_EQ(
        MixFrames(voices, 6),
        Frames({{0, 0}, {2000, 2000}, {4000, 4000}, {6000, 6000}, {8000, 8000}, {8000, 8000}}));
    EXPECT_TRUE(voices[0].active);
    EXPECT_EQ(voices[0].fade, kUnityGain);
}

TEST(Mixer, SplittingTheFramesIntoSeveralCallsChangesNothing) {
    std::vector<int16_t> ramp;
    for (int i = 0; i < 50; ++i) {
        ramp.push_back(static_cast<int16_t>(i * 300));
        ramp.push_back(static_cast<int16_t>(-i * 200));
    }
    auto make = [&] {
        // The first voice loops under a 90-frame fade-out; the second is 50 frames and plays once.
        std::vector<Voice> v{Play(ramp, true, 40000), Play(ramp, false)};
        kit::StartRamp(&v[0], 0, 90, true);
        return v;
    };
    std::vector<Voice> whole = make();
    const auto expected = MixFrames(whole, 120);

    std::vector<Voice> split = make();
    std::vector<int16_t> got;
    // The parts total 120 and end at 1, 8, 41, 90 and 120. The one-shot ends inside the fourth
    // part, and the fourth part ends exactly where the ramp ends.
    for (int n : {1, 7, 33, 49, 30}) {
        const auto part = MixFrames(split, n);
        got.insert(got.end(), part.begin(), part.end());
    }
    EXPECT_EQ(got, expected);
}

}  // namespace
