// Test fixtures the sample-data encoder does not make: Ogg Vorbis files with
// any number of channels and a chosen stream serial number, so several can
// be chained into one file. Encoded in-process with libvorbisenc.
#pragma once

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ogg_channels {

// One buffer per channel, all the same length; channels in Vorbis order.
inline std::vector<uint8_t> Encode(const std::vector<std::vector<float>>& channels, int rate,
                                   int serial, float quality = 0.4f) {
    std::vector<uint8_t> out;
    const int n = static_cast<int>(channels.size());
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, n, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    auto append = [&](bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
            out.insert(out.end(), page.header, page.header + page.header_len);
            out.insert(out.end(), page.body, page.body + page.body_len);
        }
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    append(true);

    const size_t frames = channels.empty() ? 0 : channels[0].size();
    constexpr size_t kChunk = 1024;
    for (size_t done = 0;;) {
        const size_t m = std::min(kChunk, frames - done);
        if (m > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(m));
            for (int c = 0; c < n; ++c)
                for (size_t i = 0; i < m; ++i)
                    buf[c][i] = std::clamp(channels[c][done + i], -1.0f, 1.0f);
            vorbis_analysis_wrote(&vd, static_cast<int>(m));
            done += m;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                append(false);
            }
        }
        if (m == 0) break;
    }
    append(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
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
