// Ogg Vorbis to PCM, the whole stream at once or a piece at a time.
// Malformed input of any kind (truncated headers, garbage, absurd rates or
// lengths) fails cleanly.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/pcm.h"

namespace kit {

// Longest sound accepted: bounds the memory a small hostile file can make
// the decoder (and the resampling after it) allocate.
constexpr int64_t kMaxDecodedSeconds = 20 * 60;
// Sample rates a stream may declare.
constexpr int kMinStreamRate = 1000;
constexpr int kMaxStreamRate = 192000;

// Decodes a complete Ogg Vorbis stream to stereo at its own rate (mono is
// duplicated; three or more channels are folded down from their Vorbis
// layout, see FoldWeights in the source). A chained file is decoded link by
// link, in order; its links must share one rate and channel count. Returns
// false, leaving *out empty, for anything damaged or cut: a page with a bad
// checksum, stray bytes, a last page that does not end the stream, bad
// headers or packets, a link shorter than its last page declares, no audio
// at all.
bool DecodeOgg(const uint8_t* data, size_t size, Pcm* out);

// The same for a file on disk (the path as given, not resolved).
bool DecodeOggFile(const std::string& path, Pcm* out);

// A whole file's bytes (the path as given). False when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes);

// Weights of one source channel in the fold to stereo.
struct StereoFold {
    float left, right;
};

// Bytes read by vorbisfile's callbacks.
struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

// An Ogg Vorbis stream decoded as it is read, to stereo at its own rate, the
// same frames DecodeOgg gives. Open checks what can be checked without
// decoding (every page, every link's headers and declared length) and
// refuses what DecodeOgg refuses at that stage; damage that only decoding
// finds (a bad packet, a link shorter or longer than declared) ends the
// frames there and sets Failed().
class OggStream : public PcmSource {
public:
    OggStream();
    ~OggStream() override;
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Keeps the bytes for as long as the stream is used.
    bool Open(std::shared_ptr<const std::vector<uint8_t>> bytes);
    // The bytes must outlive the stream.
    bool Open(const uint8_t* data, size_t size);

    int Rate() const { return rate_; }
    int64_t Frames() const { return frames_; }  // as the stream declares
    bool Failed() const { return failed_; }

    // Up to `frames` frames into out (2 values each); fewer only at the end
    // or where damage is found.
    int64_t Read(int16_t* out, int64_t frames) override;
    // Back to the first frame.
    void Rewind();

private:
    struct Link {
        size_t begin, end;
        int64_t frames;
    };
    bool Refuse();
    bool OpenLink(size_t i);
    void CloseLink();
    bool DecodeMore();  // the next packet into pending_; false at the end

    std::shared_ptr<const std::vector<uint8_t>> owner_;
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    std::vector<Link> links_;
    int rate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    std::vector<StereoFold> fold_;

    size_t link_ = 0;  // the link being decoded
    int64_t linkDecoded_ = 0;
    MemoryReader reader_{};
    OggVorbis_File vf_{};
    bool open_ = false;
    bool failed_ = false;
    std::vector<int16_t> pending_;  // decoded, not yet read
    size_t pendingPos_ = 0;
};

}  // namespace kit
