// The nine sound effects of "./data/se/" and the tunes of "./bgm/"
// (".pttune" files holding an Ogg Vorbis stream).
#include <functional>
#include <string>
#include <vector>

#include "audio_synth.h"
#include "canvas.h"
#include "registry.h"

namespace {

using namespace audio_synth;

// The one sample rate for every effect and tune, passed both to the synth calls and to
// EncodeOggVorbis so that the encoded rate matches the generated samples.
constexpr int kRate = 22050;

// Each step is a semitone offset from `root`, and every note lasts `beat`; a negative step becomes
// a note of frequency 0.0. For example, root 60 with step 4 gives NoteFreq(64).
std::vector<float> Tune(int root, const std::vector<int>& steps, double beat) {
    std::vector<Note> notes;
    for (int s : steps) notes.push_back({s < 0 ? 0.0 : NoteFreq(root + s), beat});
    return Melody(notes, kRate, Wave::Square, {0.005, 0.05, 0.6, 0.03}, 0.25f);
}

// Effects are written first, then songs; the first failed write returns false, and files later in
// either list are not written.
bool WriteSounds(const std::string& dir) {
    struct Effect {
        const char* name;
        std::function<std::vector<float>()> make;
    };
    // Each `make` is called only in the loop below, so one effect's samples are built just before
    // they are encoded.
    const Effect effects[] = {
        {"swing_1",
         [] {
             return Noise(0.12, kRate, 11, {0.005, 0.05, 0.3, 0.05});
         }},
        {"swing_2",
         [] {
             return Noise(0.10, kRate, 12, {0.002, 0.04, 0.3, 0.04});
         }},
        {"damage", [] { return Sweep(600, 150, 0.2, kRate, Wave::Square); }},
        {"beat", [] { return Sweep(300, 60, 0.25, kRate, Wave::Saw); }},
        {"reflect", [] { return Tone(1400, 0.08, kRate, Wave::Triangle); }},
        {"wing",
         [] {
             return Noise(0.2, kRate, 13, {0.05, 0.05, 0.4, 0.1}, 0.3f);
         }},
        {"feather", [] { return Sweep(900, 1500, 0.12, kRate); }},
        {"fire",
         [] {
             return Noise(0.35, kRate, 14, {0.01, 0.1, 0.5, 0.2});
         }},
        {"hit", [] { return Tone(220, 0.1, kRate, Wave::Square); }},
    };
    for (const Effect& e : effects)
        if (!sampledata::WriteFile(dir + "/data/se/" + e.name + ".ogg",
                                   EncodeOggVorbis(e.make(), kRate)))
            return false;

    struct Song {
        const char* name;
        int root;
        std::vector<int> steps;
        double beat;
    };
    // In `steps`, -1 marks the frequency 0.0 notes; "stage1" has 16 steps at 0.15 each.
    const Song songs[] = {
        {"stage1", 60, {0, 4, 7, 4, 5, 9, 7, -1, 0, 4, 7, 12, 11, 7, 4, -1}, 0.15},
        {"boss", 50, {0, 0, 3, 0, 6, 0, 3, 1}, 0.1},
        {"out", 55, {7, 5, 3, 0, -1}, 0.3},
        {"clear", 65, {0, 4, 7, 12, -1, 12}, 0.15},
    };
    for (const Song& s : songs)
        if (!sampledata::WriteFile(dir + "/bgm/" + s.name + ".pttune",
                                   EncodeOggVorbis(Tune(s.root, s.steps, s.beat), kRate)))
            return false;
    return true;
}

}  // namespace

SAMPLEDATA_WRITER(oskvald_sounds, WriteSounds);
