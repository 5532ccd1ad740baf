#include "audio/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace kit {
namespace {

struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

size_t ReadMem(void* ptr, size_t size, size_t nmemb, void* source) {
    auto* r = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    const size_t left = r->size - r->pos;
    size_t n = nmemb;
    if (n > left / size) n = left / size;
    std::memcpy(ptr, r->data + r->pos, n * size);
    r->pos += n * size;
    return n;
}

int SeekMem(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(source);
    ogg_int64_t base = 0;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<ogg_int64_t>(r->pos); break;
        case SEEK_END: base = static_cast<ogg_int64_t>(r->size); break;
        default: return -1;
    }
    if (offset < -base || offset > static_cast<ogg_int64_t>(r->size) - base) return -1;
    r->pos = static_cast<size_t>(base + offset);
    return 0;
}

long TellMem(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

// ov_read is asked for little-endian samples whatever the host.
int16_t SampleAt(const char* bytes, size_t index) {
    const auto* b = reinterpret_cast<const uint8_t*>(bytes) + index * 2;
    return static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
}

// Every byte belongs to a page whose checksum holds, and the last page ends
// its stream. vorbisfile quietly drops bad pages and stops at a cut, so
// damage and truncation are found here instead.
bool PagesIntact(const uint8_t* data, size_t size) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(size));
    if (buffer == nullptr) {
        ogg_sync_clear(&sync);
        return false;
    }
    std::memcpy(buffer, data, size);
    ogg_sync_wrote(&sync, static_cast<long>(size));
    bool intact = true, lastEnds = false;
    size_t used = 0;
    ogg_page page;
    for (long r; (r = ogg_sync_pageseek(&sync, &page)) != 0;) {
        if (r < 0) {
            intact = false;  // bytes skipped: not a valid page
            break;
        }
        used += static_cast<size_t>(r);
        lastEnds = ogg_page_eos(&page) != 0;
    }
    ogg_sync_clear(&sync);
    return intact && lastEnds && used == size;
}

}  // namespace

bool DecodeOgg(const uint8_t* data, size_t size, Pcm* out) {
    *out = Pcm{};
    if (data == nullptr || size == 0 || !PagesIntact(data, size)) return false;
    MemoryReader reader{data, size, 0};
    ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
    OggVorbis_File vf;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) return false;

    const vorbis_info* first = ov_info(&vf, -1);
    if (first == nullptr || first->channels < 1 || first->rate < kMinStreamRate ||
        first->rate > kMaxStreamRate) {
        ov_clear(&vf);
        return false;
    }
    const int channels = first->channels;
    const long rate = first->rate;
    Pcm pcm;
    pcm.rate = static_cast<int>(rate);

    std::vector<char> buf(16384);
    int section = 0;
    for (;;) {
        const long got = ov_read(&vf, buf.data(), static_cast<int>(buf.size()), 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {  // damage (a hole, a bad packet or link): the file is corrupt
            ov_clear(&vf);
            return false;
        }
        // A chained stream whose later link changes the format is not one
        // sound.
        const vorbis_info* info = ov_info(&vf, section);
        if (info == nullptr || info->channels != channels || info->rate != rate) {
            ov_clear(&vf);
            return false;
        }
        const size_t frames = static_cast<size_t>(got) / (2 * static_cast<size_t>(channels));
        if (pcm.Frames() + static_cast<int64_t>(frames) > kMaxDecodedSeconds * rate) {
            ov_clear(&vf);
            return false;
        }
        for (size_t f = 0; f < frames; ++f) {
            const int16_t l = SampleAt(buf.data(), f * channels);
            const int16_t r = channels > 1 ? SampleAt(buf.data(), f * channels + 1) : l;
            pcm.samples.push_back(l);
            pcm.samples.push_back(r);
        }
    }
    // The length the last page declares: a check that nothing went missing.
    const ogg_int64_t declared = ov_pcm_total(&vf, -1);
    ov_clear(&vf);
    if (pcm.samples.empty() || declared != pcm.Frames()) return false;
    *out = std::move(pcm);
    return true;
}

bool DecodeOggFile(const std::string& path, Pcm* out) {
    *out = Pcm{};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) return false;
    return DecodeOgg(bytes.data(), bytes.size(), out);
}

}  // namespace kit
