// The 19 sound effects (sounds/*.ogg) and the tunes (sounds/*.ptcop, which
// the game's music library reads as Ogg Vorbis streams).
#include <string>
#include <vector>

#include "audio_synth.h"
#include "canvas.h"
#include "registry.h"

namespace {

using namespace audio_synth;

// Each sound is synthesized and encoded at this one rate, so changing it here changes both
// together.
constexpr int kRate = 22050;

// Encodes the samples as Ogg Vorbis at kRate and returns whether writing the file succeeded.
bool WriteOgg(const std::string& path, const std::vector<float>& samples) {
    return sampledata::WriteFile(path, EncodeOggVorbis(samples, kRate));
}

bool WriteEffects(const std::string& dir) {
    const Envelope quick{0.002, 0.05, 0.4, 0.05};
    struct Effect {
        const char* name;
        std::vector<float> samples;
    };
    // Every buffer in this table is synthesized before the first file is written.
    const Effect effects[] = {
        {"attack", Noise(0.08, kRate, 1, quick, 0.3f)},
        {"destroy", Noise(0.35, kRate, 2, {0.002, 0.1, 0.5, 0.2}, 0.5f)},
        {"hit", Tone(220, 0.06, kRate, Wave::Square, quick)},
        {"reflect", Tone(1760, 0.08, kRate, Wave::Triangle, quick)},
        {"damage", Sweep(440, 110, 0.2, kRate, Wave::Square, quick)},
        {"recovery", Sweep(440, 880, 0.3, kRate, Wave::Sine)},
        {"weapon", Melody({{660, 0.06}, {880, 0.08}}, kRate)},
        {"1up", Melody({{523, 0.08}, {659, 0.08}, {784, 0.08}, {1047, 0.16}}, kRate)},
        {"zombie", Sweep(160, 90, 0.4, kRate, Wave::Saw)},
        {"water", Noise(0.25, kRate, 3, {0.01, 0.1, 0.3, 0.1}, 0.3f)},
        {"clow", Sweep(900, 600, 0.15, kRate, Wave::Saw, quick)},
        {"clow2", Sweep(600, 900, 0.15, kRate, Wave::Saw, quick)},
        {"bubble", Sweep(300, 1200, 0.1, kRate, Wave::Sine)},
        {"flame", Noise(0.3, kRate, 4, {0.05, 0.1, 0.6, 0.1}, 0.3f)},
        {"mball", Tone(330, 0.12, kRate, Wave::Triangle)},
        {"burn", Noise(0.5, kRate, 5, {0.02, 0.2, 0.4, 0.2}, 0.4f)},
        {"flash", Sweep(2000, 200, 0.3, kRate, Wave::Square)},
        {"gvoice", Sweep(120, 60, 0.6, kRate, Wave::Saw)},
        {"money", Melody({{1319, 0.05}, {1568, 0.1}}, kRate)},
    };
    // Returns false at the first write that fails, so effects later in the table are then left
    // unwritten.
    for (const Effect& e : effects) {
        if (!WriteOgg(dir + "/sounds/" + e.name + ".ogg", e.samples)) return false;
    }
    return true;
}

// A short looped phrase per tune, each on its own root note.
std::vector<float> Phrase(int root, Wave wave) {
    // Offsets added to the root note, one per step of a bar.
    const int steps[] = {0, 4, 7, 12, 7, 4, 0, -5};
    std::vector<Note> notes;
    for (int bar = 0; bar < 2; ++bar) {
        // The second bar repeats the offsets raised by 2, so each phrase holds 16 notes of length
        // 0.18.
        for (int s : steps) notes.push_back({NoteFreq(root + s + (bar == 1 ? 2 : 0)), 0.18});
    }
    return Melody(notes, kRate, wave, {0.005, 0.05, 0.6, 0.04}, 0.25f);
}

bool WriteTunes(const std::string& dir) {
    // Area n gets root 55 + 2n, so stage1 starts on 57 and stage6 on 67, all on a square wave.
    for (int area = 1; area <= 6; ++area) {
        if (!WriteOgg(dir + "/sounds/stage" + std::to_string(area) + ".ptcop",
                      Phrase(55 + 2 * area, Wave::Square)))
            return false;
    }
    // The boss tunes use a saw wave on lower roots, and the && chain stops at the first failed
    // write, skipping the tunes after it.
    return WriteOgg(dir + "/sounds/boss.ptcop", Phrase(50, Wave::Saw)) &&
           WriteOgg(dir + "/sounds/boss2.ptcop", Phrase(48, Wave::Saw)) &&
           WriteOgg(dir + "/sounds/ending.ptcop", Phrase(60, Wave::Triangle));
}

}  // namespace

SAMPLEDATA_WRITER(morvane_effects, WriteEffects);
SAMPLEDATA_WRITER(morvane_tunes, WriteTunes);
