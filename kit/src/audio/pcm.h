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
void DownmixToMono(int16_t* samples, int64_t frames);

// How many frames Resample makes from `frames` frames.
int64_t ResampledFrames(int64_t frames, int srcRate, int dstRate);

// Interleaved 16-bit stereo frames read in order.
class PcmSource {
public:
    virtual ~PcmSource() = default;
    // Up to `frames` frames into out (2 values each); fewer only where the
    // source ends.
    virtual int64_t Read(int16_t* out, int64_t frames) = 0;
};

// Resample as a stream: the frames Resample makes of the source's first
// `inFrames` frames, a piece at a time, with the converter's state carried
// from piece to piece. A source that ends early reads as silence to
// inFrames. `in` must outlive this.
class ResampleStream : public PcmSource {
public:
    ResampleStream(PcmSource* in, int64_t inFrames, int srcRate, int dstRate);
    ~ResampleStream() override;
    ResampleStream(const ResampleStream&) = delete;
    ResampleStream& operator=(const ResampleStream&) = delete;

    int64_t Frames() const { return outFrames_; }
    int64_t Read(int16_t* out, int64_t frames) override;

private:
    int64_t ReadInput(int16_t* out, int64_t frames);  // padded with silence

    PcmSource* in_;
    int64_t inFrames_, outFrames_;
    int srcRate_, dstRate_;
    void* state_ = nullptr;  // SRC_STATE
    int64_t read_ = 0, written_ = 0;
    bool drained_ = false;  // all input given and nothing more comes out
    std::vector<int16_t> raw_;
    std::vector<float> in_f_, out_f_;
    int64_t inHave_ = 0, inUsed_ = 0;  // frames in in_f_, and given
};

// A source's frames with DownmixToMono applied.
class MonoStream : public PcmSource {
public:
    explicit MonoStream(PcmSource* in) : in_(in) {}
    int64_t Read(int16_t* out, int64_t frames) override {
        const int64_t n = in_->Read(out, frames);
        DownmixToMono(out, n);
        return n;
    }

private:
    PcmSource* in_;
};

}  // namespace kit
