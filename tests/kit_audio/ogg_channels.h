// Ogg Vorbis fixtures with any number of channels and a chosen stream
// serial number, so several can be chained into one file (the sample-data
// encoder with the tests' defaults), and a page count.
#pragma once

#include <ogg/ogg.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "audio_synth.h"

namespace ogg_channels {

// One buffer per channel, all the same length; channels in Vorbis order.
inline std::vector<uint8_t> Encode(const std::vector<std::vector<float>>& channels, int rate,
                                   int serial, float quality = 0.4f) {
    return audio_synth::EncodeOggVorbis(channels, rate, serial, quality);
}

// How many pages the bytes hold.
inline int PageCount(const std::vector<uint8_t>& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buf = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buf);
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    int n = 0;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) ++n;
    ogg_sync_clear(&sync);
    return n;
}

}  // namespace ogg_channels
