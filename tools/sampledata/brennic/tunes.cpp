// The tunes of "./bgm/": short loops (".pttune" files hold an Ogg Vorbis
// stream for our music library). A lead melody over a bass line, each tune
// in its own key, tempo and pattern.
#include <string>
#include <vector>

#include "audio_synth.h"
#include "canvas.h"
#include "registry.h"

namespace {

using namespace audio_synth;

constexpr int kRate = 22050;

struct Tune {
    const char* name;
    int root;     // MIDI note of the key
    double beat;  // seconds per eighth note
    bool minor;
    const char* lead;  // scale steps per eighth note: '0'..'9', '-' a rest
    const char* bass;  // scale steps per quarter note
};

// Tunes the screens name, and area tunes for the sample maps to name:
// "stage1".."stage5" and "bgm1".."bgm6".
const Tune kTunes[] = {
    {"opening1", 57, 0.20, true, "0-2-4-2-5-4-2-0-1-2-4-7-6-4-2--", "0055330044"},
    {"opening2", 60, 0.18, false, "024724570-4-2-0-", "00445533"},
    {"start", 62, 0.12, false, "0247-7-9", "0044"},
    {"clear", 65, 0.12, false, "02457-7-79-9-", "004455"},
    {"gameover", 52, 0.25, true, "4-3-2-1-0---", "000000"},
    {"ending", 60, 0.22, false, "4-5-7-9-7-5-4-2-0-2-4-5-4-2-0---", "0033445500334400"},
    {"boss", 50, 0.10, true, "0030063007605432", "00003333"},
    {"boss2", 53, 0.09, true, "0707060605040302", "00330033"},
    {"stage1", 57, 0.13, true, "0-0-3-4-5-4-3-0-7-6-5-4-3-2-1---", "0000333344445555"},
    {"stage2", 62, 0.12, false, "0-4-7-4-5-9-7-5-4-2-0-2-4-----", "00553344"},
    {"stage3", 55, 0.14, true, "04-3-2-0-4-5-6-5-4-3-2-1-", "0044223311"},
    {"stage4", 64, 0.11, true, "0-2-3-5-7-5-3-2-0-7-6-5-", "000055554444"},
    {"stage5", 52, 0.10, true, "0030406070605040", "0000444455553333"},
    {"bgm1", 60, 0.14, false, "0-24-5-47-5-4-2-", "00553344"},
    {"bgm2", 57, 0.14, true, "0-2-3-4-3-2-0-6-", "00552233"},
    {"bgm3", 55, 0.13, false, "4-2-0-2-4-4-4---", "00004444"},
    {"bgm4", 62, 0.12, true, "02420242-5-4-2-0", "00335544"},
    {"bgm5", 59, 0.11, true, "0-3-4-6-7-6-4-3-", "00334466"},
    {"bgm6", 64, 0.15, false, "7-5-4-2-4-5-7---", "00445500"},
};

int ScaleNote(const Tune& t, int step) {
    static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static const int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = t.minor ? kMinor : kMajor;
    return t.root + 12 * (step / 7) + scale[step % 7];
}

std::vector<float> Render(const Tune& t) {
    std::vector<Note> lead;
    for (const char* p = t.lead; *p; ++p) {
        lead.push_back({*p == '-' ? 0.0 : NoteFreq(ScaleNote(t, *p - '0')), t.beat});
    }
    std::vector<Note> bass;
    for (const char* p = t.bass; *p; ++p) {
        bass.push_back({NoteFreq(ScaleNote(t, *p - '0') - 24), t.beat * 2});
    }
    std::vector<float> out = Melody(lead, kRate, Wave::Square, {0.005, 0.05, 0.6, 0.03}, 0.25f);
    // The bass repeats under the whole melody.
    std::vector<float> line = Melody(bass, kRate, Wave::Triangle, {0.01, 0.1, 0.7, 0.05}, 0.35f);
    const size_t length = out.size();
    for (size_t at = 0; at < length && !line.empty(); at += line.size()) MixInto(&out, line, at);
    out.resize(length);  // the loop ends with the melody
    return out;
}

bool WriteTunes(const std::string& dir) {
    for (const Tune& t : kTunes) {
        const std::string path = dir + "/bgm/" + t.name + ".pttune";
        if (!sampledata::WriteFile(path, EncodeOggVorbis(Render(t), kRate))) return false;
    }
    return true;
}

}  // namespace

SAMPLEDATA_WRITER(brennic_tunes, WriteTunes);
