#include "audio/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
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

// A float sample as ov_read would write it: scaled by 32768, rounded to
// nearest (ties to even, as lrintf in the default rounding mode) and
// clamped. Mono and stereo come out exactly as ov_read gives them.
int16_t ToSample(float v) {
    const long s = std::lrint(v * 32768.0f);
    return static_cast<int16_t>(s > 32767 ? 32767 : s < -32768 ? -32768 : s);
}

// Weights of one source channel in the stereo fold.
struct Fold {
    float left, right;
};

// Stereo weights for each channel of a Vorbis channel layout (the order the
// format defines for 1 to 8 channels). Front left and right go to their
// side, the centre to both at -3 dB, surrounds to their side at -3 dB, a rear
// centre to both at -6 dB, LFE nowhere; each side is then scaled so that its
// weights add up to 1 (full-scale input never clips). Mono is copied to both
// sides and stereo kept as it is. Layouts above 8 channels have no defined
// order: every channel goes to both sides equally.
std::vector<Fold> FoldWeights(int channels) {
    constexpr float kC = 0.70710678f;  // -3 dB
    constexpr float kB = 0.5f;         // -6 dB
    switch (channels) {
        case 1: return {{1, 1}};
        case 2: return {{1, 0}, {0, 1}};
        case 3: return {{1, 0}, {kC, kC}, {0, 1}};                            // L C R
        case 4: return {{1, 0}, {0, 1}, {kC, 0}, {0, kC}};                    // FL FR RL RR
        case 5: return {{1, 0}, {kC, kC}, {0, 1}, {kC, 0}, {0, kC}};          // FL C FR RL RR
        case 6: return {{1, 0}, {kC, kC}, {0, 1}, {kC, 0}, {0, kC}, {0, 0}};  // ... LFE
        case 7:
            return {{1, 0},  {kC, kC}, {0, 1}, {kC, 0},
                    {0, kC}, {kB, kB}, {0, 0}};  // FL C FR SL SR RC LFE
        case 8:
            return {{1, 0},  {kC, kC}, {0, 1},  {kC, 0},
                    {0, kC}, {kC, 0},  {0, kC}, {0, 0}};  // FL C FR SL SR RL RR LFE
        default: return std::vector<Fold>(static_cast<size_t>(channels), Fold{1, 1});
    }
}

std::vector<Fold> NormalisedFold(int channels) {
    std::vector<Fold> w = FoldWeights(channels);
    if (channels <= 2) return w;
    float l = 0, r = 0;
    for (const Fold& f : w) {
        l += f.left;
        r += f.right;
    }
    for (Fold& f : w) {
        f.left /= l;
        f.right /= r;
    }
    return w;
}

// Every byte belongs to a page whose checksum holds, and the last page of
// the file and of each link ends its stream. vorbisfile quietly drops bad
// pages and stops at a cut, so damage and truncation are found here
// instead. Also finds where each link of a chained file starts: at a first
// page (BOS) that follows a page that is not one (a link's grouped streams
// open with all their first pages).
bool ScanPages(const uint8_t* data, size_t size, std::vector<size_t>* linkStarts) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(size));
    if (buffer == nullptr) {
        ogg_sync_clear(&sync);
        return false;
    }
    std::memcpy(buffer, data, size);
    ogg_sync_wrote(&sync, static_cast<long>(size));
    bool intact = true, lastEnds = false, lastBos = false;
    size_t used = 0;
    ogg_page page;
    for (long r; (r = ogg_sync_pageseek(&sync, &page)) != 0;) {
        if (r < 0) {
            intact = false;  // bytes skipped: not a valid page
            break;
        }
        const bool bos = ogg_page_bos(&page) != 0;
        if (bos && !lastBos) {
            if (used > 0 && !lastEnds) {
                intact = false;  // the link before was cut
                break;
            }
            linkStarts->push_back(used);
        }
        lastBos = bos;
        used += static_cast<size_t>(r);
        lastEnds = ogg_page_eos(&page) != 0;
    }
    ogg_sync_clear(&sync);
    return intact && lastEnds && used == size && !linkStarts->empty() && linkStarts->front() == 0;
}

// Decodes one link (a complete unchained stream) and appends it, folded to
// stereo, to *pcm. The link must have the format of the ones before it (the
// first sets it) and must decode to exactly the length its last page
// declares.
bool DecodeLink(const uint8_t* data, size_t size, Pcm* pcm, int* channels) {
    MemoryReader reader{data, size, 0};
    ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
    OggVorbis_File vf;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) return false;

    const vorbis_info* first = ov_info(&vf, -1);
    bool ok = first != nullptr && first->channels >= 1 && first->rate >= kMinStreamRate &&
              first->rate <= kMaxStreamRate && ov_streams(&vf) == 1;
    if (ok && pcm->rate == 0) {
        pcm->rate = static_cast<int>(first->rate);
        *channels = first->channels;
    }
    // A chained stream whose later link changes the format is not one sound.
    ok = ok && first->rate == pcm->rate && first->channels == *channels;
    const std::vector<Fold> fold = ok ? NormalisedFold(*channels) : std::vector<Fold>{};
    const int64_t maxFrames = kMaxDecodedSeconds * static_cast<int64_t>(pcm->rate);
    int64_t frames = 0;
    while (ok) {
        float** chans = nullptr;
        int section = 0;
        const long got = ov_read_float(&vf, &chans, 4096, &section);
        if (got == 0) break;
        // Damage (a hole, a bad packet) makes the file corrupt.
        const vorbis_info* info = ov_info(&vf, section);
        if (got < 0 || info == nullptr || info->channels != *channels || info->rate != pcm->rate ||
            pcm->Frames() + got > maxFrames) {
            ok = false;
            break;
        }
        for (long i = 0; i < got; ++i) {
            if (*channels <= 2) {
                const float l = chans[0][i];
                pcm->samples.push_back(ToSample(l));
                pcm->samples.push_back(ToSample(*channels == 2 ? chans[1][i] : l));
                continue;
            }
            float l = 0, r = 0;
            for (int c = 0; c < *channels; ++c) {
                l += chans[c][i] * fold[static_cast<size_t>(c)].left;
                r += chans[c][i] * fold[static_cast<size_t>(c)].right;
            }
            pcm->samples.push_back(ToSample(l));
            pcm->samples.push_back(ToSample(r));
        }
        frames += got;
    }
    // The length the last page declares: a check that nothing went missing.
    ok = ok && frames == ov_pcm_total(&vf, -1);
    ov_clear(&vf);
    return ok;
}

}  // namespace

bool DecodeOgg(const uint8_t* data, size_t size, Pcm* out) {
    *out = Pcm{};
    std::vector<size_t> links;
    if (data == nullptr || size == 0 || !ScanPages(data, size, &links)) return false;
    // Links are decoded one by one, in order, each on its own: vorbisfile
    // opened on a whole chain misplaces its start when the first link's
    // audio is a single page.
    Pcm pcm;
    int channels = 0;
    for (size_t i = 0; i < links.size(); ++i) {
        const size_t end = i + 1 < links.size() ? links[i + 1] : size;
        if (!DecodeLink(data + links[i], end - links[i], &pcm, &channels)) return false;
    }
    if (pcm.samples.empty()) return false;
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
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) return false;
    return DecodeOgg(bytes.data(), bytes.size(), out);
}

}  // namespace kit
