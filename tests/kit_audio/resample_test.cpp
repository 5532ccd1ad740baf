// Conversion to the mix rate: a tone from the low rates game data often
// uses comes out clean (measured against the exact tone), the same every
// time, with the length ResampledFrames gives; the mix rate itself is
// copied bit for bit.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/pcm.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAmplitude = 16000;

// One second of a 440 Hz sine at `rate`, left and right alike.
kit::Pcm Sine440(int rate) {
    kit::Pcm pcm;
    pcm.rate = rate;
    for (int i = 0; i < rate; ++i) {
        const auto v =
            static_cast<int16_t>(std::lrint(kAmplitude * std::sin(2 * kPi * 440 * i / rate)));
        pcm.samples.push_back(v);
        pcm.samples.push_back(v);
    }
    return pcm;
}

// Signal to error in dB of both channels against the exact tone at 44100 Hz,
// leaving out the first and last 50 ms (the filter's run-in and run-out).
double SignalToError(const kit::Pcm& out) {
    double signal = 0, error = 0;
    for (int64_t i = 2205; i < out.Frames() - 2205; ++i) {
        const double exact = kAmplitude * std::sin(2 * kPi * 440 * static_cast<double>(i) / 44100);
        for (int c = 0; c < 2; ++c) {
            const double e = out.samples[static_cast<size_t>(i * 2 + c)] - exact;
            signal += exact * exact;
            error += e * e;
        }
    }
    return 10 * std::log10(signal / error);
}

TEST(Resample, ALowRateToneComesOutCleanAtTheMixRate) {
    for (int rate : {8000, 11025, 22050, 32000, 48000}) {
        SCOPED_TRACE(rate);
        const kit::Pcm in = Sine440(rate);
        const kit::Pcm out = kit::Resample(in, 44100);
        EXPECT_EQ(out.rate, 44100);
        ASSERT_EQ(out.Frames(), 44100);
        EXPECT_GE(SignalToError(out), 60.0);
        EXPECT_EQ(kit::Resample(in, 44100).samples, out.samples) << "the same every time";
    }
}

TEST(Resample, TheMixRateIsCopiedAndLengthsFollowTheRatio) {
    const kit::Pcm in = Sine440(44100);
    EXPECT_EQ(kit::Resample(in, 44100).samples, in.samples);

    kit::Pcm shortOne;
    shortOne.rate = 8000;
    shortOne.samples = {1000, -1000, 2000, -2000, 3000, -3000};
    EXPECT_EQ(kit::Resample(shortOne, 44100).Frames(), kit::ResampledFrames(3, 8000, 44100));
    EXPECT_EQ(kit::ResampledFrames(3, 8000, 44100), 16);
    EXPECT_EQ(kit::Resample(shortOne, 1000).Frames(), 1);  // never less than one frame
    EXPECT_TRUE(kit::Resample(kit::Pcm{8000, {}}, 44100).samples.empty());
    EXPECT_TRUE(kit::Resample(shortOne, 0).samples.empty());
}

}  // namespace
