// Ogg Vorbis decoding of files made by the sample-data encoder and of
// multichannel and chained files, the encoder's reproducibility, and input
// that must fail cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/ogg_decoder.h"
#include "audio/pcm.h"
#include "audio_synth.h"
#include "ogg_channels.h"

namespace {

using audio_synth::EncodeOggVorbis;
using audio_synth::Tone;
using audio_synth::Wave;

// Sign changes of one channel (0 left, 1 right).
int ZeroCrossings(const kit::Pcm& pcm, int side = 0) {
    int n = 0;
    for (int64_t i = 1; i < pcm.Frames(); ++i)
        if ((pcm.samples[(i - 1) * 2 + side] < 0) != (pcm.samples[i * 2 + side] < 0)) ++n;
    return n;
}

std::vector<uint8_t> ToneOgg(int rate, double seconds, double freq = 440) {
    return EncodeOggVorbis(Tone(freq, seconds, rate, Wave::Sine, {0.0, 0.0, 1.0, 0.0}, 0.5f), rate);
}

TEST(OggDecode, DecodesAMonoToneToStereoWithItsLengthPitchAndLevel) {
    const auto bytes = ToneOgg(22050, 0.5);
    kit::Pcm pcm;
    ASSERT_TRUE(kit::DecodeOgg(bytes.data(), bytes.size(), &pcm));
    EXPECT_EQ(pcm.rate, 22050);
    EXPECT_EQ(pcm.Frames(), 11025);
    int peak = 0;
    for (int64_t i = 0; i < pcm.Frames(); ++i) {
        ASSERT_EQ(pcm.samples[i * 2], pcm.samples[i * 2 + 1]) << "mono is duplicated, frame " << i;
        peak = std::max(peak, std::abs(static_cast<int>(pcm.samples[i * 2])));
    }
    EXPECT_NEAR(peak, 16384, 1600);
    EXPECT_NEAR(ZeroCrossings(pcm), 440, 6);  // 220 cycles, two crossings each
}

TEST(OggDecode, FileReadingMatchesMemoryDecoding) {
    const auto bytes = ToneOgg(44100, 0.1);
    const std::string path = ::testing::TempDir() + "kit_audio_decode.ogg";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    kit::Pcm fromFile, fromMemory;
    ASSERT_TRUE(kit::DecodeOggFile(path, &fromFile));
    ASSERT_TRUE(kit::DecodeOgg(bytes.data(), bytes.size(), &fromMemory));
    EXPECT_EQ(fromFile.samples, fromMemory.samples);
    std::remove(path.c_str());
    EXPECT_FALSE(kit::DecodeOggFile(path, &fromFile));
    EXPECT_FALSE(kit::DecodeOggFile(::testing::TempDir(), &fromFile));  // a folder
}

TEST(OggEncode, SameInputGivesTheSameBytesWithAFixedSerialNumber) {
    const auto samples = audio_synth::Melody(
        {{audio_synth::NoteFreq(60), 0.1}, {0, 0.05}, {audio_synth::NoteFreq(67), 0.1}}, 22050);
    const auto a = EncodeOggVorbis(samples, 22050);
    const auto b = EncodeOggVorbis(samples, 22050);
    ASSERT_GT(a.size(), 58u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::string(a.begin(), a.begin() + 4), "OggS");
    const auto c = EncodeOggVorbis(Tone(330, 0.2, 11025), 11025);
    EXPECT_TRUE(std::equal(a.begin() + 14, a.begin() + 18, c.begin() + 14)) << "serial number";
}

TEST(OggEncode, SynthHelpersAreDeterministicAndShaped) {
    EXPECT_EQ(audio_synth::Noise(0.05, 8000, 7), audio_synth::Noise(0.05, 8000, 7));
    EXPECT_NE(audio_synth::Noise(0.05, 8000, 7), audio_synth::Noise(0.05, 8000, 8));
    const auto tone = Tone(100, 1.0, 8000, Wave::Square, {0.1, 0.0, 1.0, 0.1}, 0.5f);
    ASSERT_EQ(tone.size(), 8000u);
    EXPECT_FLOAT_EQ(tone[0], 0.0f);                // attack starts silent
    EXPECT_FLOAT_EQ(std::fabs(tone[4000]), 0.5f);  // sustain at full amplitude
    EXPECT_LT(std::fabs(tone[7999]), 0.01f);       // release ends silent
    const auto sweep = audio_synth::Sweep(100, 800, 1.0, 8000);
    int early = 0, late = 0;
    for (size_t i = 1; i < 1000; ++i) early += (sweep[i - 1] < 0) != (sweep[i] < 0);
    for (size_t i = 7000; i < 8000; ++i) late += (sweep[i - 1] < 0) != (sweep[i] < 0);
    EXPECT_GT(late, early * 4);
    EXPECT_NEAR(audio_synth::NoteFreq(69), 440.0, 1e-9);
    EXPECT_NEAR(audio_synth::NoteFreq(81), 880.0, 1e-9);
}

TEST(OggDecode, RejectsEmptyGarbageAndCutHeadersWithoutCrashing) {
    const auto good = ToneOgg(22050, 0.3);
    std::vector<std::vector<uint8_t>> bad = {
        {},
        {'O', 'g', 'g', 'S'},
        std::vector<uint8_t>(4096, 0xff),
        std::vector<uint8_t>(good.begin(), good.begin() + 27),   // a page header alone
        std::vector<uint8_t>(good.begin(), good.begin() + 100),  // inside the headers
        std::vector<uint8_t>(good.begin() + 1, good.end()),      // first byte lost
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        kit::Pcm pcm;
        pcm.rate = 1;
        EXPECT_FALSE(kit::DecodeOgg(bad[i].data(), bad[i].size(), &pcm)) << "case " << i;
        EXPECT_TRUE(pcm.samples.empty());
        EXPECT_EQ(pcm.rate, 0);
    }
    kit::Pcm pcm;
    EXPECT_FALSE(kit::DecodeOgg(nullptr, 10, &pcm));
}

TEST(OggDecode, CutOrDamagedAudioIsRejectedWherever) {
    const int rate = 22050;
    const auto good = EncodeOggVorbis(audio_synth::Noise(3.0, rate, 5), rate);
    kit::Pcm full;
    ASSERT_TRUE(kit::DecodeOgg(good.data(), good.size(), &full));
    ASSERT_EQ(full.Frames(), 3 * rate);

    for (int cut = 1; cut < 40; ++cut) {
        const size_t n = good.size() * static_cast<size_t>(cut) / 40;
        kit::Pcm pcm;
        EXPECT_FALSE(kit::DecodeOgg(good.data(), n, &pcm)) << "cut at " << n;
    }
    // Cut exactly after a page: the stream's end is missing all the same.
    const std::string ogg(good.begin(), good.end());
    const size_t lastPage = ogg.rfind("OggS");
    ASSERT_NE(lastPage, std::string::npos);
    kit::Pcm pcm;
    EXPECT_FALSE(kit::DecodeOgg(good.data(), lastPage, &pcm));

    // Bytes flipped in the audio.
    for (size_t step : {7u, 61u, 509u, 4001u}) {
        std::vector<uint8_t> damaged = good;
        for (size_t i = damaged.size() / 2; i < damaged.size(); i += step) damaged[i] ^= 0x5a;
        kit::Pcm pcm;
        EXPECT_FALSE(kit::DecodeOgg(damaged.data(), damaged.size(), &pcm)) << "step " << step;
        EXPECT_TRUE(pcm.samples.empty());
    }
}

// A sine of `seconds` at `rate`, amplitude 0.5.
std::vector<float> Sine(double freq, double seconds, int rate) {
    return Tone(freq, seconds, rate, Wave::Sine, {0.0, 0.0, 1.0, 0.0}, 0.5f);
}

int PeakOf(const kit::Pcm& pcm, int side) {
    int peak = 0;
    for (int64_t i = 0; i < pcm.Frames(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(pcm.samples[i * 2 + side])));
    return peak;
}

TEST(OggDecode, MoreThanTwoChannelsFoldToStereoByTheirVorbisLayout) {
    constexpr double kC = 0.70710678;
    struct Case {
        int channels, loud;  // the one channel with the tone
        double left, right;  // its expected level on each side (of the tone's)
    };
    const Case cases[] = {
        {3, 2, 0, 1 / (1 + kC)},                       // L C R: right
        {3, 1, kC / (1 + kC), kC / (1 + kC)},          // centre, shared
        {3, 0, 1 / (1 + kC), 0},                       // left
        {4, 1, 0, 1 / (1 + kC)},                       // FL FR RL RR: front right
        {4, 3, 0, kC / (1 + kC)},                      // rear right
        {5, 2, 0, 1 / (1 + 2 * kC)},                   // FL C FR RL RR: front right
        {6, 2, 0, 1 / (1 + 2 * kC)},                   // ... LFE: front right
        {6, 1, kC / (1 + 2 * kC), kC / (1 + 2 * kC)},  // centre
        {6, 4, 0, kC / (1 + 2 * kC)},                  // right surround
        {6, 5, 0, 0},                                  // LFE: left out
        {8, 6, 0, kC / (1 + 3 * kC)},                  // FL C FR SL SR RL RR LFE: rear right
    };
    const int rate = 22050;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, tone in " << c.loud);
        std::vector<std::vector<float>> chans(static_cast<size_t>(c.channels),
                                              std::vector<float>(rate / 2, 0.0f));
        chans[static_cast<size_t>(c.loud)] = Sine(440, 0.5, rate);
        const auto bytes = ogg_channels::Encode(chans, rate, 7);
        ASSERT_FALSE(bytes.empty());
        kit::Pcm pcm;
        ASSERT_TRUE(kit::DecodeOgg(bytes.data(), bytes.size(), &pcm));
        ASSERT_EQ(pcm.Frames(), rate / 2);
        const double tone = 16384;  // 0.5 of full scale
        EXPECT_NEAR(PeakOf(pcm, 0), c.left * tone, 400);
        EXPECT_NEAR(PeakOf(pcm, 1), c.right * tone, 400);
        if (c.right > 0) {
            EXPECT_NEAR(ZeroCrossings(pcm, 1), 440, 6);
        }
    }
}

// Two links, the first one audio page long (vorbisfile opened seekable on
// the whole chain starts at the second link).
TEST(OggDecode, ChainedLinksAreDecodedInOrderWhateverTheirSize) {
    const int rate = 22050;
    for (double firstSeconds : {0.05, 0.3, 4.0}) {
        SCOPED_TRACE(firstSeconds);
        const auto a = ogg_channels::Encode({Sine(440, firstSeconds, rate)}, rate, 11);
        const auto b = ogg_channels::Encode({Sine(660, 0.25, rate)}, rate, 12);
        if (firstSeconds < 1) {
            ASSERT_EQ(ogg_channels::PageCount(a), 3) << "headers, codebooks, one audio page";
        }
        std::vector<uint8_t> chain = a;
        chain.insert(chain.end(), b.begin(), b.end());
        kit::Pcm pa, pb, pcm;
        ASSERT_TRUE(kit::DecodeOgg(a.data(), a.size(), &pa));
        ASSERT_TRUE(kit::DecodeOgg(b.data(), b.size(), &pb));
        ASSERT_TRUE(kit::DecodeOgg(chain.data(), chain.size(), &pcm));
        EXPECT_EQ(pcm.rate, rate);
        std::vector<int16_t> both = pa.samples;
        both.insert(both.end(), pb.samples.begin(), pb.samples.end());
        EXPECT_EQ(pcm.samples, both);

        // The second link cut, or damaged, fails the whole file.
        for (size_t keep : {a.size() + 20, chain.size() - 30}) {
            EXPECT_FALSE(kit::DecodeOgg(chain.data(), keep, &pcm)) << "cut at " << keep;
        }
        // The first link without its last page, the second one whole.
        const std::string first(a.begin(), a.end());
        std::vector<uint8_t> gap(a.begin(), a.begin() + long(first.rfind("OggS")));
        gap.insert(gap.end(), b.begin(), b.end());
        EXPECT_FALSE(kit::DecodeOgg(gap.data(), gap.size(), &pcm)) << "first link cut";
        std::vector<uint8_t> damaged = chain;
        damaged[a.size() + (b.size() * 3) / 4] ^= 0x21;
        EXPECT_FALSE(kit::DecodeOgg(damaged.data(), damaged.size(), &pcm));
        // Links of different formats are not one sound.
        const auto c = ogg_channels::Encode({Sine(660, 0.25, 11025)}, 11025, 13);
        std::vector<uint8_t> mixed = a;
        mixed.insert(mixed.end(), c.begin(), c.end());
        EXPECT_FALSE(kit::DecodeOgg(mixed.data(), mixed.size(), &pcm));
        const auto d =
            ogg_channels::Encode({Sine(660, 0.25, rate), Sine(660, 0.25, rate)}, rate, 14);
        mixed = a;
        mixed.insert(mixed.end(), d.begin(), d.end());
        EXPECT_FALSE(kit::DecodeOgg(mixed.data(), mixed.size(), &pcm));
    }
}

}  // namespace
