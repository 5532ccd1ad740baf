// A tune as the mixer plays it: decoded from its Ogg Vorbis file, taken to
// the music library's rate (and to mono for one channel) and back to the mix
// rate, a piece at a time as it is read. The frames are those the whole
// conversion (DecodeOgg, Resample, DownmixToMono, Resample) makes; only a
// few pieces of the tune are in memory at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/ogg_decoder.h"
#include "audio/pcm.h"
#include "internal.h"

namespace kit {

class TuneStream {
public:
    // A tune up to this long (30 s, about 5 MB) is kept whole as it is
    // converted, so its loops and restarts replay it from memory; a longer
    // one is converted again from its start for each.
    static constexpr int64_t kKeepFrames = 30 * int64_t{kMixRate};

    // False for bytes OggStream refuses. Cheap: the pages are checked, and
    // nothing is decoded yet.
    bool Open(std::shared_ptr<const ByteSource> bytes, int libraryRate, int channels,
              int64_t keepFrames = kKeepFrames);

    int64_t Frames() const;  // at the mix rate
    // Frames [at, at + n) of the tune into out (2 values each), at + n <=
    // Frames(). Reading on from where the last read ended is the cheap way;
    // an earlier frame starts the conversion again from the beginning, and
    // a later one converts what lies between.
    void ReadAt(int64_t at, int16_t* out, int64_t n);

private:
    void Restart();

    OggStream decoder_;
    int libraryRate_ = 0;
    int channels_ = 1;
    std::unique_ptr<ResampleStream> toLibrary_;
    std::unique_ptr<MonoStream> mono_;
    std::unique_ptr<ResampleStream> toMix_;
    int64_t pos_ = 0;  // the next frame toMix_ gives
    std::vector<int16_t> skip_;
    bool keep_ = false;
    std::vector<int16_t> kept_;  // frames [0, pos_), when kept
};

}  // namespace kit
