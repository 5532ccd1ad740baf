// Decoded sound in memory and the conversions the mixer needs: every voice
// plays 16-bit stereo at the mix rate, so conversion happens once, at load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

// Interleaved 16-bit stereo frames at `rate`.
struct Pcm {
    int rate = 0;
    std::vector<int16_t> samples;  // L R L R ...
    int64_t Frames() const { return static_cast<int64_t>(samples.size() / 2); }
};

// Band-limited conversion to `dstRate` (libsamplerate's windowed sinc), the
// same output for the same input every time; ResampledFrames(...) frames
// come out, the first one at the time of the first input frame. The same
// rate copies the samples exactly. Returns an empty Pcm for empty input or
// a non-positive rate.
Pcm Resample(const Pcm& in, int dstRate);

// Both channels replaced by their average (a mono signal played on both).
void DownmixToMono(Pcm* pcm);

// How many frames Resample makes from `frames` frames.
int64_t ResampledFrames(int64_t frames, int srcRate, int dstRate);

}  // namespace kit
