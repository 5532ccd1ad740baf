/*
 * Generates mono float sample buffers and encodes them to Ogg Vorbis with libvorbis and libogg.
 * Oscillate is the shared core of Tone and Sweep: it turns a frequency function into samples
 * shaped by EnvelopeAt. Melody joins tones and silent rests end to end, and MixInto layers one
 * buffer over another. EncodeOggVorbis writes the three header packets, feeds the samples in
 * 4096-frame chunks, signals the end of the stream and drains every page into one byte vector.
 * Nothing depends on time or global random state, and the stream serial is fixed, so the same
 * input gives the same bytes.
 */
#include "audio_synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace audio_synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kStreamSerial = 0x4b495431;  // fixed: reproducible files

// Rounds to the nearest sample. A non-positive duration or rate gives an empty buffer; 0.1 s at
// 22050 gives 2205.
size_t SampleCount(double seconds, int rate) {
    return seconds > 0 && rate > 0 ? static_cast<size_t>(std::lround(seconds * rate)) : 0;
}

// One cycle of `wave` at phase p in [0, 1).
double WaveAt(Wave wave, double p) {
    // Triangle rises from -1 at p 0 to 1 at p 0.5 and falls back; square is +1 for the first
    // half-cycle.
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw: return 2 * p - 1;
    }
    // Reached only for a value outside the four enumerators; it yields silence.
    return 0;
}

// The phase advances by freq(t) / rate per sample; `freqAt` gives freq(t).
template <typename F>
std::vector<float> Oscillate(F freqAt, double seconds, int rate, Wave wave, const Envelope& env,
                             float amplitude) {
    // Accumulates the phase rather than computing freq * t, so a changing frequency, as in Sweep,
    // glides without jumps. Each sample uses the phase before it advances, so the first sample is
    // at phase 0.
    std::vector<float> out(SampleCount(seconds, rate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(amplitude * EnvelopeAt(env, t, seconds) * WaveAt(wave, phase));
        phase += freqAt(t) / rate;
        // Wrapping to [0, 1) keeps the phase small, so long sounds keep their precision and
        // WaveAt's input stays in range.
        phase -= std::floor(phase);
    }
    return out;
}

// Flush forces out whatever the stream holds, even a partial page. Pageout emits only full pages.
// Each page is copied as its header bytes followed by its body.
void AppendPages(ogg_stream_state* os, std::vector<uint8_t>* out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
        out->insert(out->end(), page.header, page.header + page.header_len);
        out->insert(out->end(), page.body, page.body + page.body_len);
    }
}

}  // namespace

// Ramps linearly from 0 to 1 over the attack and from 1 to the sustain level over the decay, then
// holds. The release scales that down linearly to 0 at the end. Example with attack 0.005, decay
// 0.05, sustain 0.6 and release 0.03 on a 0.13 s note: t 0.03 gives 1 - 0.4 * 0.025 / 0.05 = 0.8,
// and t 0.115 gives 0.6 * 0.015 / 0.03 = 0.3.
double EnvelopeAt(const Envelope& env, double t, double seconds) {
    double a = 1.0;
    if (env.attack > 0 && t < env.attack) {
        a = t / env.attack;
    } else if (env.decay > 0 && t < env.attack + env.decay) {
        a = 1.0 - (1.0 - env.sustain) * (t - env.attack) / env.decay;
    } else {
        a = env.sustain;
    }
    const double left = seconds - t;
    // On a note shorter than the release, the fade starts at once. The max() keeps t past the end
    // from going negative.
    if (env.release > 0 && left < env.release) a *= std::max(0.0, left / env.release);
    return a;
}

std::vector<float> Tone(double freq, double seconds, int rate, Wave wave, const Envelope& envelope,
                        float amplitude) {
    return Oscillate([freq](double) { return freq; }, seconds, rate, wave, envelope, amplitude);
}

std::vector<float> Noise(double seconds, int rate, uint32_t seed, const Envelope& envelope,
                         float amplitude) {
    std::vector<float> out(SampleCount(seconds, rate));
    // A zero state would stay zero forever, so seed 0 is replaced by a fixed non-zero start.
    uint32_t x = seed ? seed : 0x9e3779b9u;  // xorshift32 must not start at 0
    for (size_t i = 0; i < out.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Maps the full 32-bit range onto -1..1.
        const double r = static_cast<double>(x) / 4294967295.0 * 2 - 1;
        out[i] = static_cast<float>(
            amplitude * EnvelopeAt(envelope, static_cast<double>(i) / rate, seconds) * r);
    }
    return out;
}

std::vector<float> Sweep(double f0, double f1, double seconds, int rate, Wave wave,
                         const Envelope& envelope, float amplitude) {
    // The exponential glide needs positive endpoints and duration; otherwise it falls back to a
    // steady tone at f0.
    if (f0 <= 0 || f1 <= 0 || seconds <= 0)
        return Tone(f0, seconds, rate, wave, envelope, amplitude);
    const double ratio = f1 / f0;
    // f(t) = f0 * (f1 / f0)^(t / seconds). A 200 to 800 Hz sweep is at 400 Hz halfway through.
    return Oscillate([=](double t) { return f0 * std::pow(ratio, t / seconds); }, seconds, rate,
                     wave, envelope, amplitude);
}

// Each tone is rendered separately, so every note gets its own attack and release. A rest (freq 0
// or below) adds that many zero samples.
std::vector<float> Melody(const std::vector<Note>& notes, int rate, Wave wave,
                          const Envelope& envelope, float amplitude) {
    std::vector<float> out;
    for (const Note& n : notes) {
        if (n.freq > 0) {
            const std::vector<float> tone =
                Tone(n.freq, n.seconds, rate, wave, envelope, amplitude);
            out.insert(out.end(), tone.begin(), tone.end());
        } else {
            out.resize(out.size() + SampleCount(n.seconds, rate), 0.0f);
        }
    }
    return out;
}

// Equal temperament around A4. Example: MIDI 57 gives 440 * 2^-1 = 220 Hz.
double NoteFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds rather than replaces, without clipping. Sums above 1 are left for the encoder's clamp.
void MixInto(std::vector<float>* dst, const std::vector<float>& src, size_t offset, float gain) {
    if (dst->size() < offset + src.size()) dst->resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) (*dst)[offset + i] += src[i] * gain;
}

// Encodes as one channel with the fixed serial and quality 0.3.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& mono, int rate) {
    return EncodeOggVorbis(std::vector<std::vector<float>>{mono}, rate, kStreamSerial, 0.3f);
}

std::vector<uint8_t> EncodeOggVorbis(const std::vector<std::vector<float>>& channels, int rate,
                                     int serial, float quality) {
    std::vector<uint8_t> out;
    const int count = static_cast<int>(channels.size());
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Returns an empty vector, with nothing else allocated, when there are no channels or
    // libvorbis rejects the rate and quality.
    if (count == 0 || vorbis_encode_init_vbr(&vi, count, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    AppendPages(&os, &out, true);  // audio starts on a fresh page

    constexpr size_t kChunk = 4096;
    // The frame count comes from channel 0, and every other channel is read at the same indices,
    // so each must be at least that long.
    const size_t frames = channels[0].size();
    size_t done = 0;
    for (;;) {
        // Loops until a pass finds no frames left. That pass sends the zero-length write that ends
        // the stream, drains the last blocks, and then breaks.
        const size_t n = std::min(kChunk, frames - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (int c = 0; c < count; ++c) {
                for (size_t i = 0; i < n; ++i)
                    buf[c][i] = std::clamp(channels[c][done + i], -1.0f, 1.0f);
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        }
        // Each analysed block may yield several packets from the bitrate manager. Pages are taken
        // out as soon as they fill.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                AppendPages(&os, &out, false);
            }
        }
        if (n == 0) break;
    }
    // Writes the final partial page, which holds the end-of-stream packet.
    AppendPages(&os, &out, true);

    // Releases the encoder state in reverse order of setup.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace audio_synth
