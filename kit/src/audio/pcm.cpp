#include "audio/pcm.h"

#include <samplerate.h>

#include <algorithm>

namespace kit {
namespace {

// Windowed-sinc conversion: about 97 dB signal to noise over 90 % of the
// band, and much faster than the library's best setting, which gains
// nothing audible here.
constexpr int kConverter = SRC_SINC_MEDIUM_QUALITY;
// Frames converted per call: bounds the float buffers, and being fixed keeps
// the output the same from run to run.
constexpr int64_t kChunkFrames = 16384;

}  // namespace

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
    int error = 0;
    SRC_STATE* state = src_new(kConverter, 2, &error);
    if (state == nullptr) return out;
    out.samples.assign(static_cast<size_t>(outFrames) * 2, 0);

    const double ratio = static_cast<double>(dstRate) / in.rate;
    const int64_t outChunk = static_cast<int64_t>(kChunkFrames * ratio) + 64;
    std::vector<float> src(static_cast<size_t>(kChunkFrames) * 2);
    std::vector<float> dst(static_cast<size_t>(outChunk) * 2);
    int64_t read = 0, written = 0;
    while (written < outFrames) {
        const int64_t n = std::min(kChunkFrames, inFrames - read);
        src_short_to_float_array(in.samples.data() + read * 2, src.data(), static_cast<int>(n * 2));
        SRC_DATA d{};
        d.data_in = src.data();
        d.input_frames = static_cast<long>(n);
        d.data_out = dst.data();
        d.output_frames = static_cast<long>(outChunk);
        d.end_of_input = read + n == inFrames ? 1 : 0;
        d.src_ratio = ratio;
        if (src_process(state, &d) != 0) break;
        read += d.input_frames_used;
        const int64_t keep = std::min<int64_t>(d.output_frames_gen, outFrames - written);
        src_float_to_short_array(dst.data(), out.samples.data() + written * 2,
                                 static_cast<int>(keep * 2));
        written += keep;
        // All input given and nothing more comes out: the rest stays silent.
        if (d.end_of_input && d.output_frames_gen == 0) break;
    }
    src_delete(state);
    return out;
}

void DownmixToMono(Pcm* pcm) {
    for (size_t i = 0; i + 1 < pcm->samples.size(); i += 2) {
        const int m = (pcm->samples[i] + pcm->samples[i + 1]) / 2;
        pcm->samples[i] = pcm->samples[i + 1] = static_cast<int16_t>(m);
    }
}

}  // namespace kit
