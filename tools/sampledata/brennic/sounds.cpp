// The 29 sound-effect files of "./data/se/" (slot 29 plays destroy.ogg a
// second time): short synthesized sounds, each with its own character so
// that a listener can tell the slots apart.
#include <string>
#include <vector>

#include "audio_synth.h"
#include "canvas.h"
#include "registry.h"

namespace {

using namespace audio_synth;

// The one sample rate for every generator below and for the encoder, so a length given in seconds
// and the rate written into each file agree.
constexpr int kRate = 22050;

// Takes the first signal by value, mixes the second into it from offset 0 at the given gain, and
// returns the mixed copy, so each lambda can layer two generated sounds in one expression.
std::vector<float> Layer(std::vector<float> a, const std::vector<float>& b, float gain = 1.0f) {
    MixInto(&a, b, 0, gain);
    return a;
}

// Pairs the file stem with a generator; the lambdas below capture nothing, which is what lets them
// convert to this plain function pointer.
struct Effect {
    const char* name;
    std::vector<float> (*make)();
};

// Shared envelopes; an effect that needs another shape passes its own four values inline instead.
const Envelope kPluck{0.002, 0.08, 0.3, 0.05};
const Envelope kSoft{0.03, 0.0, 1.0, 0.1};
const Envelope kHit{0.001, 0.04, 0.2, 0.03};

// Each entry becomes one file named after it, written in this order.
const Effect kEffects[] = {
    {"destroy",
     [] {
         return Layer(Noise(0.45, kRate, 1, {0.002, 0.1, 0.4, 0.3}),
                      Sweep(300, 60, 0.45, kRate, Wave::Square, kPluck, 0.3f));
     }},
    {"vibrate", [] { return Sweep(180, 90, 0.35, kRate, Wave::Saw, kPluck, 0.5f); }},
    {"vanish", [] { return Sweep(400, 2400, 0.5, kRate, Wave::Sine, kSoft, 0.5f); }},
    {"pshot", [] { return Sweep(1800, 700, 0.07, kRate, Wave::Square, kHit, 0.3f); }},
    {"hit", [] { return Noise(0.06, kRate, 2, kHit, 0.5f); }},
    {"laser", [] { return Sweep(2500, 300, 0.3, kRate, Wave::Saw, kPluck, 0.4f); }},
    {"quake",
     [] {
         return Layer(Noise(0.8, kRate, 3, {0.05, 0.2, 0.6, 0.4}, 0.4f),
                      Tone(45, 0.8, kRate, Wave::Square, kSoft, 0.4f));
     }},
    {"explode",
     [] {
         return Layer(Noise(0.6, kRate, 4, {0.001, 0.15, 0.3, 0.4}, 0.6f),
                      Sweep(150, 40, 0.6, kRate, Wave::Triangle, kPluck, 0.5f));
     }},
    {"hit2",
     [] {
         return Layer(Noise(0.05, kRate, 5, kHit, 0.4f),
                      Tone(880, 0.05, kRate, Wave::Square, kHit, 0.2f));
     }},
    {"cursol", [] { return Tone(1320, 0.05, kRate, Wave::Square, kHit, 0.3f); }},
    {"spray", [] { return Noise(0.35, kRate, 6, kSoft, 0.3f); }},
    {"shock",
     [] {
         // The noise lasts 0.1 s against the sweep's 0.3 s and is mixed at offset 0, so its burst
         // lands only on the sweep's start.
         return Layer(Sweep(90, 40, 0.3, kRate, Wave::Square, kPluck, 0.5f),
                      Noise(0.1, kRate, 7, kHit, 0.4f));
     }},
    {"missile",
     [] {
         return Layer(Sweep(200, 900, 0.4, kRate, Wave::Saw, kSoft, 0.3f),
                      Noise(0.4, kRate, 8, kSoft, 0.2f));
     }},
    {"accumulate", [] { return Sweep(200, 1600, 0.7, kRate, Wave::Triangle, kSoft, 0.5f); }},
    {"light",
     [] {
         // Three rising notes, the last held longest (0.08 s against 0.05 s).
         return Melody({{NoteFreq(84), 0.05}, {NoteFreq(88), 0.05}, {NoteFreq(91), 0.08}}, kRate,
                       Wave::Sine, kPluck, 0.4f);
     }},
    {"accumulate2", [] { return Sweep(100, 2400, 0.9, kRate, Wave::Square, kSoft, 0.3f); }},
    {"laser2", [] { return Sweep(3200, 1200, 0.25, kRate, Wave::Square, kPluck, 0.3f); }},
    {"hit3", [] { return Tone(220, 0.08, kRate, Wave::Saw, kHit, 0.5f); }},
    {"flame",
     [] {
         return Layer(Noise(0.5, kRate, 9, {0.05, 0.1, 0.7, 0.2}, 0.4f),
                      Tone(110, 0.5, kRate, Wave::Triangle, kSoft, 0.2f));
     }},
    {"bound", [] { return Sweep(600, 150, 0.15, kRate, Wave::Sine, kPluck, 0.6f); }},
    {"laser3",
     [] {
         // Two saw sweeps a few hertz apart beat against each other: 1500 and 1520 Hz give a 20 Hz
         // beat at the start, 500 and 510 Hz a 10 Hz beat at the end.
         return Layer(Sweep(1500, 500, 0.4, kRate, Wave::Saw, kPluck, 0.3f),
                      Sweep(1520, 510, 0.4, kRate, Wave::Saw, kPluck, 0.3f));
     }},
    {"flash",
     [] {
         return Layer(Noise(0.2, kRate, 10, kPluck, 0.3f),
                      Tone(2000, 0.2, kRate, Wave::Sine, kPluck, 0.3f));
     }},
    {"light2",
     [] {
         // The same three notes as light in reverse order, on a triangle wave instead of a sine.
         return Melody({{NoteFreq(91), 0.05}, {NoteFreq(88), 0.05}, {NoteFreq(84), 0.08}}, kRate,
                       Wave::Triangle, kPluck, 0.4f);
     }},
    {"flame2",
     [] {
         return Layer(Noise(0.7, kRate, 11, {0.1, 0.2, 0.6, 0.3}, 0.4f),
                      Sweep(80, 160, 0.7, kRate, Wave::Saw, kSoft, 0.2f));
     }},
    {"crack",
     [] {
         return Layer(Noise(0.12, kRate, 12, {0.001, 0.02, 0.1, 0.08}, 0.7f),
                      Tone(1200, 0.03, kRate, Wave::Square, kHit, 0.3f));
     }},
    {"vibrate2",
     [] {
         return Tone(70, 0.5, kRate, Wave::Square, {0.01, 0.1, 0.6, 0.2}, 0.4f);
     }},
    {"burst",
     [] {
         return Layer(Noise(0.35, kRate, 13, {0.001, 0.05, 0.5, 0.25}, 0.6f),
                      Sweep(500, 80, 0.35, kRate, Wave::Square, kPluck, 0.3f));
     }},
    {"bush",
     [] {
         return Noise(0.18, kRate, 14, {0.01, 0.05, 0.3, 0.1}, 0.25f);
     }},
    {"extend",
     [] {
         // Four rising notes, the last held 0.2 s against 0.08 s for the others.
         return Melody({{NoteFreq(72), 0.08},
                        {NoteFreq(76), 0.08},
                        {NoteFreq(79), 0.08},
                        {NoteFreq(84), 0.2}},
                       kRate, Wave::Square, kPluck, 0.3f);
     }},
};

// Each generator runs once and its samples are encoded straight to the matching file name.
bool WriteSounds(const std::string& dir) {
    for (const Effect& e : kEffects) {
        const std::string path = dir + "/data/se/" + e.name + ".ogg";
        // The first failed write ends the loop with false; files written before it stay on disk.
        if (!sampledata::WriteFile(path, EncodeOggVorbis(e.make(), kRate))) return false;
    }
    return true;
}

}  // namespace

SAMPLEDATA_WRITER(brennic_sounds, WriteSounds);
