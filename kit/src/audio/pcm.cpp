#include "audio/pcm.h"

namespace kit {

int64_t ResampledFrames(int64_t frames, int srcRate, int dstRate) {
    if (frames <= 0 || srcRate <= 0 || dstRate <= 0) return 0;
    const int64_t n = frames * dstRate / srcRate;
    return n > 0 ? n : 1;
}

Pcm Resample(const Pcm& in, int dstRate) {
    Pcm out;
    out.rate = dstRate;
    const int64_t inFrames = in.Frames();
    const int64_t outFrames = ResampledFrames(inFrames, in.rate, dstRate);
    if (outFrames == 0) return out;
    if (in.rate == dstRate) {
        out.samples = in.samples;
        return out;
    }
    out.samples.resize(static_cast<size_t>(outFrames) * 2);
    const int16_t* s = in.samples.data();
    for (int64_t i = 0; i < outFrames; ++i) {
        // Source position i * src / dst as a whole frame plus a fraction of
        // dstRate; the next frame is clamped to the last one.
        const int64_t num = i * in.rate;
        const int64_t a = num / dstRate;
        const int64_t frac = num % dstRate;
        const int64_t b = a + 1 < inFrames ? a + 1 : inFrames - 1;
        for (int c = 0; c < 2; ++c) {
            const int64_t va = s[a * 2 + c];
            const int64_t vb = s[b * 2 + c];
            out.samples[static_cast<size_t>(i * 2 + c)] =
                static_cast<int16_t>(va + (vb - va) * frac / dstRate);
        }
    }
    return out;
}

void DownmixToMono(Pcm* pcm) {
    for (size_t i = 0; i + 1 < pcm->samples.size(); i += 2) {
        const int m = (pcm->samples[i] + pcm->samples[i + 1]) / 2;
        pcm->samples[i] = pcm->samples[i + 1] = static_cast<int16_t>(m);
    }
}

}  // namespace kit
