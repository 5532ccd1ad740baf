/*
 * Sums voices into a 32-bit stereo accumulator, then clamps the sums to 16 bits. MixOne advances
 * one voice frame by frame: it wraps or stops at the end, steps any fade ramp that StartRamp set
 * up, and adds the sample scaled by gain times fade in Q16. AccumulateVoices runs it over an
 * array; MixVoices also zeroes the accumulator and saturates it.
 */
#include "audio/mixer.h"

#include <algorithm>

namespace kit {
namespace {

// Linear interpolation done in 64 bits; callers only reach it with rampLength > 0. From 65536 to 0
// over 4 frames, rampDone 1 gives 65536 - 65536 * 1 / 4 = 49152.
int32_t RampLevel(const Voice& v) {
    const int64_t span = static_cast<int64_t>(v.rampTo) - v.rampFrom;
    return static_cast<int32_t>(v.rampFrom + span * v.rampDone / v.rampLength);
}

void MixOne(Voice& v, int32_t* acc, int frames) {
    for (int i = 0; i < frames && v.active; ++i) {
        if (v.pos >= v.frames) {
            if (!v.loop || v.frames <= 0) {
                v.active = false;
                break;
            }
            v.pos = 0;
        }
        if (v.rampLength > 0) {
            if (v.rampDone >= v.rampLength) {
                v.fade = v.rampTo;
                v.rampLength = 0;
                if (v.stopAtRampEnd) {
                    v.active = false;
                    break;
                }
            } else {
                v.fade = RampLevel(v);
                ++v.rampDone;
            }
        }
        // Both factors are Q16, so the product shifts back by 16. With gain 32768 and fade 65536,
        // g is 32768 and a sample of 1000 adds 500. Frame pos sits at (pos - base) * 2 because pcm
        // starts at frame base.
        const int64_t g = static_cast<int64_t>(v.gain) * v.fade >> 16;
        const int16_t* s = v.pcm + (v.pos - v.base) * 2;
        acc[i * 2] += static_cast<int32_t>(s[0] * g >> 16);
        acc[i * 2 + 1] += static_cast<int32_t>(s[1] * g >> 16);
        ++v.pos;
    }
    // A fade that has run its course ends the voice now rather than at the
    // next buffer, so the state reads right between mixes.
    if (v.active && v.rampLength > 0 && v.rampDone >= v.rampLength) {
        v.fade = v.rampTo;
        v.rampLength = 0;
        if (v.stopAtRampEnd) v.active = false;
    }
    if (v.active && !v.loop && v.pos >= v.frames) v.active = false;
}

}  // namespace

// The new ramp starts from the current fade, so it carries on from wherever an earlier ramp
// stopped.
void StartRamp(Voice* v, int32_t to, int64_t frames, bool stopAtEnd) {
    if (frames <= 0) {
        v->fade = to;
        v->rampLength = 0;
        if (stopAtEnd) v->active = false;
        return;
    }
    v->rampFrom = v->fade;
    v->rampTo = to;
    v->rampLength = frames;
    v->rampDone = 0;
    v->stopAtRampEnd = stopAtEnd;
}

void AccumulateVoices(Voice* voices, size_t count, int32_t* acc, int frames) {
    for (size_t i = 0; i < count; ++i) MixOne(voices[i], acc, frames);
}

void SaturateToS16(const int32_t* acc, int16_t* out, int samples) {
    for (int i = 0; i < samples; ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(acc[i], -32768, 32767));
}

void MixVoices(std::vector<Voice>& voices, int16_t* out, int frames) {
    if (frames <= 0) return;
    std::vector<int32_t> acc(static_cast<size_t>(frames) * 2, 0);
    AccumulateVoices(voices.data(), voices.size(), acc.data(), frames);
    SaturateToS16(acc.data(), out, frames * 2);
}

}  // namespace kit
