#include "audio/ogg_decoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <cerrno>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "internal.h"

namespace kit {
namespace {

size_t ReadLink(void* ptr, size_t size, size_t nmemb, void* source) {
    auto* r = static_cast<LinkReader*>(source);
    if (size == 0) return 0;
    const size_t want = std::min(nmemb, (r->size - r->pos) / size) * size;
    const size_t got = r->source->ReadAt(r->begin + r->pos, static_cast<uint8_t*>(ptr), want);
    r->pos += got;
    return got / size;
}

int SeekLink(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<LinkReader*>(source);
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

long TellLink(void* source) { return static_cast<long>(static_cast<LinkReader*>(source)->pos); }

// A float sample as ov_read would write it: scaled by 32768, rounded to
// nearest (ties to even, as lrintf in the default rounding mode) and
// clamped. Mono and stereo come out exactly as ov_read gives them.
int16_t ToSample(float v) {
    const long s = std::lrint(v * 32768.0f);
    return static_cast<int16_t>(s > 32767 ? 32767 : s < -32768 ? -32768 : s);
}

using Fold = StereoFold;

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
bool ScanPages(const ByteSource& bytes, std::vector<size_t>* linkStarts) {
    const size_t size = bytes.Size();
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bool intact = true, lastEnds = false, lastBos = false;
    size_t used = 0, fed = 0;
    ogg_page page;
    for (long r; (r = ogg_sync_pageseek(&sync, &page)) != 0 || fed < size;) {
        if (r == 0) {
            // The bytes go in a piece at a time: a long file is scanned
            // without a copy of it in memory.
            constexpr size_t kPiece = 65536;
            const size_t n = std::min(kPiece, size - fed);
            char* buffer = ogg_sync_buffer(&sync, static_cast<long>(n));
            if (buffer == nullptr ||
                bytes.ReadAt(fed, reinterpret_cast<uint8_t*>(buffer), n) != n) {
                intact = false;
                break;
            }
            ogg_sync_wrote(&sync, static_cast<long>(n));
            fed += n;
            continue;
        }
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

}  // namespace

OggStream::OggStream() = default;

OggStream::~OggStream() { CloseLink(); }

size_t MemoryBytes::ReadAt(size_t offset, uint8_t* out, size_t n) const {
    if (offset >= size_) return 0;
    n = std::min(n, size_ - offset);
    std::memcpy(out, data_ + offset, n);
    return n;
}

std::shared_ptr<FileBytes> FileBytes::Open(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<FileBytes>(new FileBytes(fd, static_cast<size_t>(st.st_size)));
}

FileBytes::~FileBytes() { ::close(fd_); }

size_t FileBytes::ReadAt(size_t offset, uint8_t* out, size_t n) const {
    size_t done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd_, out + done, n - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

bool OggStream::Open(std::shared_ptr<const ByteSource> bytes) {
    CloseLink();
    bytes_ = std::move(bytes);
    links_.clear();
    rate_ = channels_ = 0;
    frames_ = 0;
    Rewind();
    std::vector<size_t> starts;
    if (bytes_ == nullptr || bytes_->Size() == 0 || !ScanPages(*bytes_, &starts)) return Refuse();
    const size_t size = bytes_->Size();
    // Each link's headers and declared length, checked now; the audio is
    // decoded as it is read. Links are opened one by one, each on its own:
    // vorbisfile opened on a whole chain misplaces its start when the first
    // link's audio is a single page.
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : size;
        links_.push_back(Link{starts[i], end, 0});
        if (!OpenLink(i)) return Refuse();
        const vorbis_info* info = ov_info(&vf_, -1);
        bool ok = info != nullptr && info->channels >= 1 && info->rate >= kMinStreamRate &&
                  info->rate <= kMaxStreamRate && ov_streams(&vf_) == 1;
        if (ok && i == 0) {
            rate_ = static_cast<int>(info->rate);
            channels_ = info->channels;
        }
        // A chained stream whose later link changes the format is not one sound.
        ok = ok && info->rate == rate_ && info->channels == channels_;
        links_.back().frames = ok ? ov_pcm_total(&vf_, -1) : -1;
        CloseLink();
        if (links_.back().frames < 0) return Refuse();
        frames_ += links_.back().frames;
        if (frames_ > kMaxDecodedSeconds * static_cast<int64_t>(rate_)) return Refuse();
    }
    if (frames_ == 0) return Refuse();
    fold_ = NormalisedFold(channels_);
    return true;
}

bool OggStream::Refuse() {
    CloseLink();
    links_.clear();
    frames_ = 0;
    failed_ = true;
    return false;
}

void OggStream::Rewind() {
    CloseLink();
    link_ = 0;
    linkDecoded_ = 0;
    pending_.clear();
    pendingPos_ = 0;
    failed_ = false;
}

bool OggStream::OpenLink(size_t i) {
    reader_ = LinkReader{bytes_.get(), links_[i].begin, links_[i].end - links_[i].begin, 0};
    const ov_callbacks callbacks{ReadLink, SeekLink, nullptr, TellLink};
    open_ = ov_open_callbacks(&reader_, &vf_, nullptr, 0, callbacks) == 0;
    return open_;
}

void OggStream::CloseLink() {
    if (open_) ov_clear(&vf_);
    open_ = false;
}

bool OggStream::DecodeMore() {
    while (!failed_ && link_ < links_.size()) {
        if (!open_ && !OpenLink(link_)) break;
        float** chans = nullptr;
        int section = 0;
        const long got = ov_read_float(&vf_, &chans, 4096, &section);
        if (got == 0) {
            // The link must decode to exactly the length its last page
            // declares: a check that nothing went missing.
            if (linkDecoded_ != links_[link_].frames) break;
            CloseLink();
            ++link_;
            linkDecoded_ = 0;
            continue;
        }
        // Damage (a hole, a bad packet) makes the file corrupt.
        const vorbis_info* info = ov_info(&vf_, section);
        if (got < 0 || info == nullptr || info->channels != channels_ || info->rate != rate_ ||
            linkDecoded_ + got > links_[link_].frames)
            break;
        linkDecoded_ += got;
        pending_.resize(static_cast<size_t>(got) * 2);
        pendingPos_ = 0;
        int16_t* out = pending_.data();
        for (long i = 0; i < got; ++i, out += 2) {
            if (channels_ <= 2) {
                out[0] = ToSample(chans[0][i]);
                out[1] = ToSample(chans[channels_ == 2 ? 1 : 0][i]);
                continue;
            }
            float l = 0, r = 0;
            for (int c = 0; c < channels_; ++c) {
                l += chans[c][i] * fold_[static_cast<size_t>(c)].left;
                r += chans[c][i] * fold_[static_cast<size_t>(c)].right;
            }
            out[0] = ToSample(l);
            out[1] = ToSample(r);
        }
        return true;
    }
    if (link_ < links_.size()) failed_ = true;
    CloseLink();
    return false;
}

int64_t OggStream::Read(int16_t* out, int64_t frames) {
    int64_t done = 0;
    while (done < frames) {
        if (pendingPos_ == pending_.size() && !DecodeMore()) break;
        const int64_t n = std::min<int64_t>(
            frames - done, static_cast<int64_t>(pending_.size() - pendingPos_) / 2);
        std::copy_n(pending_.data() + pendingPos_, n * 2, out + done * 2);
        pendingPos_ += static_cast<size_t>(n) * 2;
        done += n;
    }
    return done;
}

namespace {

bool DecodeAll(std::shared_ptr<const ByteSource> bytes, Pcm* out) {
    OggStream stream;
    if (!stream.Open(std::move(bytes))) return false;
    // Read in pieces rather than sized by the declared length, so a small
    // file that declares a long sound allocates only what it holds.
    Pcm pcm;
    pcm.rate = stream.Rate();
    constexpr int64_t kPiece = 65536;
    for (int64_t got = kPiece; got == kPiece;) {
        const size_t at = pcm.samples.size();
        pcm.samples.resize(at + kPiece * 2);
        got = stream.Read(pcm.samples.data() + at, kPiece);
        pcm.samples.resize(at + static_cast<size_t>(got) * 2);
    }
    if (stream.Failed() || pcm.Frames() != stream.Frames()) return false;
    *out = std::move(pcm);
    return true;
}

}  // namespace

bool DecodeOgg(const uint8_t* data, size_t size, Pcm* out) {
    *out = Pcm{};
    return data != nullptr && DecodeAll(std::make_shared<MemoryBytes>(data, size), out);
}

bool DecodeOggFile(const std::string& path, Pcm* out) {
    *out = Pcm{};
    const std::shared_ptr<FileBytes> file = FileBytes::Open(path);
    return file != nullptr && DecodeAll(file, out);
}

}  // namespace kit
