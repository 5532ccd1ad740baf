// Synthesized sounds for the sample data: a few deterministic generators
// (same samples on every run) and an Ogg Vorbis encoder with a fixed stream
// serial number, so the generated files are byte-for-byte reproducible.
// Samples are mono floats in -1..1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio_synth {

enum class Wave { Sine, Square, Triangle, Saw };

// Attack/decay/release in seconds; the sustain level holds between decay
// and release. The release ends with the sound.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.02;
};

// Amplitude of `env` at time t of a sound `seconds` long.
double EnvelopeAt(const Envelope& env, double t, double seconds);

std::vector<float> Tone(double freq, double seconds, int rate, Wave wave = Wave::Sine,
                        const Envelope& envelope = {}, float amplitude = 0.5f);
// White noise from a seeded generator.
std::vector<float> Noise(double seconds, int rate, uint32_t seed, const Envelope& envelope = {},
                         float amplitude = 0.5f);
// Frequency gliding exponentially from f0 to f1.
std::vector<float> Sweep(double f0, double f1, double seconds, int rate, Wave wave = Wave::Sine,
                         const Envelope& envelope = {}, float amplitude = 0.5f);

struct Note {
    double freq;  // 0: a rest
    double seconds;
};
// Notes one after another, each with its own envelope.
std::vector<float> Melody(const std::vector<Note>& notes, int rate, Wave wave = Wave::Square,
                          const Envelope& envelope = {}, float amplitude = 0.3f);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFreq(int midi);

// Adds src * gain into dst from `offset` on, growing dst as needed.
void MixInto(std::vector<float>* dst, const std::vector<float>& src, size_t offset = 0,
             float gain = 1.0f);

// A complete Ogg Vorbis file (mono, VBR quality 0.3). Same input, same
// bytes. Empty input gives a valid stream with no samples.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& mono, int rate);
// The same for any number of channels (one buffer each, all the same length,
// in Vorbis order), with a chosen stream serial number (files with distinct
// serials chain into one) and VBR quality.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<std::vector<float>>& channels, int rate,
                                     int serial, float quality);

}  // namespace audio_synth
