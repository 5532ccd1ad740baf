// The mixer: plain voices summed into 16-bit stereo. Pure functions over
// plain data, so they are tested on their own; the sound and music calls
// only arrange voices and the audio callback runs these under one lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

constexpr int32_t kUnityGain = 65536;  // gains are Q16: 65536 = 1.0

// One playing sound. `pcm` is interleaved stereo at the mix rate and must
// outlive the voice (the owner removes the voice under the mixer's lock
// before freeing it). It holds the sound from frame `base` on: all of it for
// a sound effect, the piece being played for a tune.
struct Voice {
    const int16_t* pcm = nullptr;
    int64_t base = 0;
    int64_t frames = 0;
    int64_t pos = 0;  // next frame to play
    bool active = false;
    bool loop = false;
    int32_t gain = kUnityGain;  // volume
    int32_t fade = kUnityGain;  // fade level, multiplied with gain
    // A linear fade from rampFrom to rampTo over rampLength frames, of which
    // rampDone are played. rampLength 0: no fade in progress.
    int64_t rampLength = 0;
    int64_t rampDone = 0;
    int32_t rampFrom = 0;
    int32_t rampTo = 0;
    bool stopAtRampEnd = false;  // a fade-out: the voice ends with the ramp
};

// Starts a linear fade of `v` from its current fade level to `to` over
// `frames` frames (at once for frames <= 0).
void StartRamp(Voice* v, int32_t to, int64_t frames, bool stopAtEnd);

// Adds `frames` frames of every active voice to `acc` (2 * frames values)
// and advances them: a voice that reaches its end loops or stops, a voice
// whose fade-out completes stops.
void AccumulateVoices(Voice* voices, size_t count, int32_t* acc, int frames);

// acc -> out with saturation to the 16-bit range.
void SaturateToS16(const int32_t* acc, int16_t* out, int samples);

// The whole mix of a set of voices: out = saturate(sum of voices).
void MixVoices(std::vector<Voice>& voices, int16_t* out, int frames);

}  // namespace kit
