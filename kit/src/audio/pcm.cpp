/*
 * Implements the conversions declared in pcm.h. ResampleStream pulls source frames in chunks of at
 * most kChunkFrames, turns them to float, feeds them to a libsamplerate converter whose state
 * carries over between calls, and fills with silence whatever the converter or the source does not
 * supply. Each Read therefore returns exactly the smaller of the frames asked for and the frames
 * left. Resample wraps the input buffer in a local source and reads the stream's whole length in
 * one call; equal rates skip the converter and copy.
 */
#include "audio/pcm.h"

#include <samplerate.h>

#include <algorithm>

namespace kit {
namespace {

// Windowed-sinc conversion: about 97 dB signal to noise over 90 % of the
// band, and much faster than the library's best setting, which gains
// nothing audible here.
constexpr int kConverter = SRC_SINC_MEDIUM_QUALITY;
// Frames converted per call: bounds the float buffers. The converter keeps
// its state between calls, so the pieces' sizes do not change the output.
constexpr int64_t kChunkFrames = 16384;

}  // namespace

// Scales by dstRate / srcRate and truncates, but never below one frame for non-empty input: 1
// frame from 48000 to 8000 gives 8000 / 48000 = 0, raised to 1, while 44100 frames from 44100 to
// 48000 give 48000.
int64_t ResampledFrames(int64_t frames, int srcRate, int dstRate) {
    if (frames <= 0 || srcRate <= 0 || dstRate <= 0) return 0;
    const int64_t n = frames * dstRate / srcRate;
    return n > 0 ? n : 1;
}

// A non-positive dstRate makes the stream's length 0, so no samples are allocated or read.
Pcm Resample(const Pcm& in, int dstRate) {
    Pcm out;
    out.rate = dstRate;
    // The whole buffer through the stream in one read.
    class Whole : public PcmSource {
    public:
        explicit Whole(const Pcm& pcm) : pcm_(pcm) {}
        // pos_ counts frames, so the sample offset is pos_ * 2; asking past the end yields only
        // what remains.
        int64_t Read(int16_t* dst, int64_t frames) override {
            const int64_t n = std::min(frames, pcm_.Frames() - pos_);
            std::copy_n(pcm_.samples.data() + pos_ * 2, n * 2, dst);
            pos_ += n;
            return n;
        }

    private:
        const Pcm& pcm_;
        int64_t pos_ = 0;
    } whole(in);
    ResampleStream stream(&whole, in.Frames(), in.rate, dstRate);
    out.samples.resize(static_cast<size_t>(stream.Frames()) * 2);
    stream.Read(out.samples.data(), stream.Frames());
    return out;
}

// The sum is taken in int so two full-scale samples cannot overflow int16; division truncates
// toward zero, so -3 and 0 give -1.
void DownmixToMono(int16_t* samples, int64_t frames) {
    for (int64_t i = 0; i < frames * 2; i += 2) {
        const int m = (samples[i] + samples[i + 1]) / 2;
        samples[i] = samples[i + 1] = static_cast<int16_t>(m);
    }
}

void DownmixToMono(Pcm* pcm) { DownmixToMono(pcm->samples.data(), pcm->Frames()); }

ResampleStream::ResampleStream(PcmSource* in, int64_t inFrames, int srcRate, int dstRate)
    : in_(in),
      inFrames_(inFrames),
      outFrames_(ResampledFrames(inFrames, srcRate, dstRate)),
      srcRate_(srcRate),
      dstRate_(dstRate) {
    // With no output or equal rates no converter is made, and Read copies the input straight
    // through.
    if (outFrames_ == 0 || srcRate == dstRate) return;
    int error = 0;
    state_ = src_new(kConverter, 2, &error);
    // drained_ makes Read emit the full length as zeros instead of failing.
    if (state_ == nullptr) drained_ = true;  // silence rather than nothing
}

ResampleStream::~ResampleStream() {
    if (state_ != nullptr) src_delete(static_cast<SRC_STATE*>(state_));
}

// Counts all requested frames as read even when the source returned fewer, so read_ still reaches
// inFrames_ and the converter is told the input has ended.
int64_t ResampleStream::ReadInput(int16_t* out, int64_t frames) {
    const int64_t got = in_->Read(out, frames);
    std::fill(out + got * 2, out + frames * 2, int16_t{0});
    read_ += frames;
    return frames;
}

int64_t ResampleStream::Read(int16_t* out, int64_t frames) {
    // written_ grows by the full clamped count, so the total never exceeds outFrames_.
    frames = std::min(frames, outFrames_ - written_);
    if (frames <= 0) return 0;
    if (srcRate_ == dstRate_) {
        ReadInput(out, frames);
        written_ += frames;
        return frames;
    }
    const double ratio = static_cast<double>(dstRate_) / srcRate_;
    int64_t done = 0;
    while (done < frames && !drained_) {
        // A new chunk is read only after the converter has consumed the previous one entirely.
        if (inUsed_ == inHave_ && read_ < inFrames_) {
            inHave_ = std::min(kChunkFrames, inFrames_ - read_);
            inUsed_ = 0;
            raw_.resize(static_cast<size_t>(inHave_) * 2);
            in_f_.resize(raw_.size());
            ReadInput(raw_.data(), inHave_);
            src_short_to_float_array(raw_.data(), in_f_.data(), static_cast<int>(inHave_ * 2));
        }
        const int64_t want = std::min(kChunkFrames, frames - done);
        out_f_.resize(static_cast<size_t>(want) * 2);
        SRC_DATA d{};
        d.data_in = in_f_.data() + inUsed_ * 2;
        d.input_frames = static_cast<long>(inHave_ - inUsed_);
        d.data_out = out_f_.data();
        d.output_frames = static_cast<long>(want);
        // Flagging the end once all inFrames_ are read lets the converter flush the frames it
        // still holds.
        d.end_of_input = read_ == inFrames_ ? 1 : 0;
        d.src_ratio = ratio;
        if (src_process(static_cast<SRC_STATE*>(state_), &d) != 0) {
            drained_ = true;
            break;
        }
        // The converter may take fewer frames than offered; the rest are offered again on the next
        // pass.
        inUsed_ += d.input_frames_used;
        src_float_to_short_array(out_f_.data(), out + done * 2,
                                 static_cast<int>(d.output_frames_gen * 2));
        done += d.output_frames_gen;
        // At the end of input, a pass that produces nothing means the converter is empty.
        if (d.end_of_input && d.output_frames_gen == 0) drained_ = true;
    }
    // What the converter no longer gives is silence, to the full length.
    std::fill(out + done * 2, out + frames * 2, int16_t{0});
    written_ += frames;
    return frames;
}

}  // namespace kit
