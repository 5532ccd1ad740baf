// Tunes are converted as they play. The frames must be exactly those of the
// whole conversion (decode, to the library's rate, mono, to the mix rate)
// however the reads are cut, through chained files, restarts and jumps, and
// the library mixes them, looping, sample for sample.
#include <memory>

#include "audio/audio_state.h"
#include "audio/ogg_decoder.h"
#include "audio/tune_stream.h"
#include "audio_fixture.h"
#include "ogg_channels.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Left and right unlike each other (so the fold to mono shows), as long as a
// few of the converter's pieces.
Bytes StereoMelody(int rate, double seconds, int serial) {
    std::vector<audio_synth::Note> notes;
    for (int i = 0; i * 0.1 < seconds; ++i)
        notes.push_back({audio_synth::NoteFreq(55 + i % 17), 0.1});
    auto left = audio_synth::Melody(notes, rate);
    auto right = audio_synth::Sweep(200, 3000, static_cast<double>(left.size()) / rate, rate);
    return ogg_channels::Encode({left, right}, rate, serial);
}

// The tune through the whole-buffer conversion.
std::vector<int16_t> WholeConversion(const Bytes& ogg, int libraryRate, int channels) {
    kit::Pcm decoded;
    EXPECT_TRUE(kit::DecodeOgg(ogg.data(), ogg.size(), &decoded));
    kit::Pcm atLibrary = kit::Resample(decoded, libraryRate);
    if (channels == 1) kit::DownmixToMono(&atLibrary);
    return kit::Resample(atLibrary, kit::kMixRate).samples;
}

struct Fixture {
    const char* name;
    Bytes ogg;
};

std::vector<Fixture> Fixtures() {
    Bytes chained = StereoMelody(32000, 0.7, 11);
    const Bytes second = StereoMelody(32000, 0.5, 12);
    chained.insert(chained.end(), second.begin(), second.end());
    return {{"stereo 22050", StereoMelody(22050, 1.6, 1)},
            {"chained 32000", chained},
            {"mono 44100", audio_synth::EncodeOggVorbis(
                               audio_synth::Tone(523, 0.9, 44100, audio_synth::Wave::Saw), 44100)}};
}

TEST(TuneStream, GivesTheWholeConversionsFramesHoweverTheReadsAreCut) {
    for (const Fixture& f : Fixtures()) {
        const auto bytes = std::make_shared<kit::MemoryBytes>(f.ogg.data(), f.ogg.size());
        for (auto [rate, channels] : {std::pair{11025, 1}, {22050, 2}, {44100, 1}, {48000, 2}}) {
            SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(rate) + "/" +
                         std::to_string(channels));
            const std::vector<int16_t> whole = WholeConversion(f.ogg, rate, channels);
            // Converted afresh for each pass, and kept whole.
            for (int64_t keep : {int64_t{0}, kit::TuneStream::kKeepFrames}) {
                SCOPED_TRACE(keep);
                kit::TuneStream stream;
                ASSERT_TRUE(stream.Open(bytes, rate, channels, keep));
                ASSERT_EQ(stream.Frames() * 2, static_cast<int64_t>(whole.size()));
                for (int64_t piece : {1, 1000, 4096, 7919, 70000}) {
                    std::vector<int16_t> got(whole.size());
                    for (int64_t at = 0; at < stream.Frames(); at += piece) {
                        const int64_t n = std::min(piece, stream.Frames() - at);
                        stream.ReadAt(at, got.data() + at * 2, n);
                    }
                    ASSERT_EQ(got, whole) << "pieces of " << piece;
                }
                // Back to an earlier frame, and on past frames not read.
                for (int64_t at :
                     {int64_t{0}, stream.Frames() / 2, int64_t{5}, stream.Frames() - 300}) {
                    std::vector<int16_t> got(600);
                    stream.ReadAt(at, got.data(), 300);
                    ASSERT_TRUE(std::equal(got.begin(), got.end(), whole.begin() + at * 2))
                        << "read at " << at;
                }
            }
        }
    }
}

class StreamedTune : public AudioTest {};

TEST_F(StreamedTune, TheLibraryMixesTheWholeConversionAndLoopsItExactly) {
    const Bytes ogg = StereoMelody(22050, 0.5, 3);
    const std::string path = WriteBytes("loop.pttune", ogg);
    for (auto [rate, channels] : {std::pair{11025, 1}, {44100, 2}}) {
        SCOPED_TRACE(rate);
        const std::vector<int16_t> whole = WholeConversion(ogg, rate, channels);
        const size_t frames = whole.size() / 2;
        ASSERT_TRUE(pxtone_Ready(nullptr, channels, rate, 16, 0.1f, 1, nullptr));
        ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, path.c_str()));
        pxtone_Tune_SetLoop(true);
        ASSERT_TRUE(pxtone_Tune_Start(0, 0));
        // Alone at full volume the tune's samples come out as they are.
        std::vector<int16_t> mixed;
        for (int block : {1000, 333, 4410, 1, 20000, 7777, 12000}) {
            const auto got = Mix(block);
            mixed.insert(mixed.end(), got.begin(), got.end());
        }
        ASSERT_GT(mixed.size(), whole.size() * 2);
        for (size_t i = 0; i < mixed.size(); ++i)
            ASSERT_EQ(mixed[i], whole[i % whole.size()]) << "frame " << i / 2 % frames;
        pxtone_Release();
    }
}

TEST_F(StreamedTune, DamageFoundWhilePlayingLeavesSilenceForTheRestOfTheTune) {
    // The last page declares more audio than the file holds: only decoding
    // finds that out, so the load succeeds and the missing part is silent.
    Bytes ogg = audio_synth::EncodeOggVorbis(audio_synth::Noise(3.0, 22050, 5), 22050);
    const std::string text(ogg.begin(), ogg.end());
    const size_t last = text.rfind("OggS");
    ASSERT_NE(last, std::string::npos);
    ogg_page page;
    page.header = ogg.data() + last;
    page.header_len = 27 + ogg[last + 26];
    page.body = page.header + page.header_len;
    page.body_len = static_cast<long>(ogg.size() - last) - page.header_len;
    const int64_t declared = ogg_page_granulepos(&page) + 22050;  // one second more
    for (int i = 0; i < 8; ++i) ogg[last + 6 + i] = static_cast<uint8_t>(declared >> (8 * i));
    ogg_page_checksum_set(&page);
    kit::Pcm pcm;
    ASSERT_FALSE(kit::DecodeOgg(ogg.data(), ogg.size(), &pcm)) << "whole decoding refuses it";

    ASSERT_TRUE(pxtone_Ready(nullptr, 2, 44100, 16, 0.1f, 1, nullptr));
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, WriteBytes("long.pttune", ogg).c_str()));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    EXPECT_GT(Peak(Mix(3 * 44100)), 12000);
    Mix(2000);  // the converter's run-out
    EXPECT_EQ(Peak(Mix(40000)), 0);
    EXPECT_TRUE(pxtone_Tune_IsStreaming());  // the declared length plays out
    Mix(2200);
    EXPECT_FALSE(pxtone_Tune_IsStreaming());
}

TEST_F(StreamedTune, ATuneFileCutWhileItPlaysGoesSilentAndPlaysOut) {
    const std::string path = WriteBytes(
        "cut.pttune", audio_synth::EncodeOggVorbis(audio_synth::Noise(10.0, 22050, 9), 22050));
    ASSERT_TRUE(pxtone_Ready(nullptr, 1, 22050, 16, 0.1f, 1, nullptr));
    ASSERT_TRUE(pxtone_Tune_Load(nullptr, nullptr, path.c_str()));
    ASSERT_TRUE(pxtone_Tune_Start(0, 0));
    EXPECT_GT(Peak(Mix(22050)), 12000);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 4);
    Mix(5 * 44100);  // what the decoder had read before the cut, and the run-out
    EXPECT_EQ(Peak(Mix(3 * 44100)), 0);
    // The cut file no longer opens: the tune keeps its conversion.
    EXPECT_TRUE(pxtone_Reset(nullptr, 1, 11025, 16, 0.1f, 1, nullptr));
    EXPECT_TRUE(pxtone_Tune_IsStreaming());
    Mix(2 * 44100);
    EXPECT_FALSE(pxtone_Tune_IsStreaming()) << "the declared ten seconds are over";
}

TEST_F(StreamedTune, ASoundFileIsConvertedOnceUntilItChanges) {
    const std::string path = WriteTone("beep.ogg", 0.1, 22050);
    const int a = LoadSoundMem(path.c_str(), 1, -1);
    DeleteSoundMem(a);
    const int b = LoadSoundMem(path.c_str(), 2, -1);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    kit::AudioState& state = kit::Audio();
    const kit::Pcm* kept = state.sounds.at(b).pcm.get();
    EXPECT_EQ(state.converted.at(path).pcm.get(), kept) << "the second load reuses the first";
    // A new file under the same name is converted again.
    WriteTone("beep.ogg", 0.2, 22050);
    const int c = LoadSoundMem(path.c_str(), 1, -1);
    ASSERT_GT(c, 0);
    EXPECT_NE(state.sounds.at(c).pcm.get(), kept);
    EXPECT_EQ(state.sounds.at(c).pcm->Frames(), 8820);
    EXPECT_EQ(state.sounds.at(b).pcm->Frames(), 4410) << "the playing sound keeps its samples";
}

}  // namespace
