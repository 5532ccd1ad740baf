/*
 * Produces a tune's stereo frames at the mix rate on demand, by pulling them through a chain of
 * decoder, resampler to the library rate, optional mono downmix and resampler to the mix rate.
 * Open sets the chain up through Restart, and ReadAt reads from the chain's end while pos_ tracks
 * the next frame it will give. A short tune's frames are kept in kept_ as they are made, so
 * rereading them is a copy. A longer tune restarts the chain for an earlier frame and reads
 * forward through skip_ for a later one.
 */
#include "audio/tune_stream.h"

#include <algorithm>
#include <utility>

#include "internal.h"

namespace kit {

bool TuneStream::Open(std::shared_ptr<const ByteSource> bytes, int libraryRate, int channels,
                      int64_t keepFrames) {
    if (!decoder_.Open(std::move(bytes))) return false;
    libraryRate_ = libraryRate;
    channels_ = channels;
    Restart();
    // Decided after Restart, because Frames() is 0 until toMix_ exists; with the default, a 20 s
    // tune (882000 frames) is kept.
    keep_ = Frames() <= keepFrames;
    return true;
}

int64_t TuneStream::Frames() const { return toMix_ ? toMix_->Frames() : 0; }

void TuneStream::Restart() {
    decoder_.Rewind();
    toLibrary_ = std::make_unique<ResampleStream>(&decoder_, decoder_.Frames(), decoder_.Rate(),
                                                  libraryRate_);
    PcmSource* atLibraryRate = toLibrary_.get();
    mono_.reset();
    if (channels_ == 1) {
        mono_ = std::make_unique<MonoStream>(atLibraryRate);
        atLibraryRate = mono_.get();
    }
    toMix_ = std::make_unique<ResampleStream>(atLibraryRate, toLibrary_->Frames(), libraryRate_,
                                              kMixRate);
    pos_ = 0;
}

void TuneStream::ReadAt(int64_t at, int16_t* out, int64_t n) {
    if (!toMix_) {
        // Two values per stereo frame.
        std::fill(out, out + n * 2, int16_t{0});
        return;
    }
    constexpr int64_t kSkipPiece = 4096;
    if (keep_) {
        // Converted on to the end of the request, every frame kept.
        kept_.reserve(static_cast<size_t>(Frames()) * 2);
        while (pos_ < at + n) {
            const int64_t step = std::min(kSkipPiece, at + n - pos_);
            kept_.resize(static_cast<size_t>(pos_ + step) * 2);
            const int64_t got = toMix_->Read(kept_.data() + pos_ * 2, step);
            // Frames the chain did not give are stored as silence, and pos_ still moves by the
            // whole step.
            std::fill(kept_.begin() + (pos_ + got) * 2, kept_.end(), int16_t{0});
            pos_ += step;
        }
        std::copy_n(kept_.data() + at * 2, n * 2, out);
        return;
    }
    // The chain only runs forward, so an earlier frame means converting again from frame 0.
    if (at < pos_) Restart();
    while (pos_ < at) {
        const int64_t step = std::min(kSkipPiece, at - pos_);
        skip_.resize(static_cast<size_t>(step) * 2);
        const int64_t got = toMix_->Read(skip_.data(), step);
        // A chain that gives nothing more ends the skipping, so the loop cannot spin.
        if (got == 0) break;
        pos_ += got;
    }
    const int64_t got = toMix_->Read(out, n);
    std::fill(out + got * 2, out + n * 2, int16_t{0});
    pos_ += got;
}

}  // namespace kit
