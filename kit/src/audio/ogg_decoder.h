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

// Weights of one source channel in the fold to stereo.
struct StereoFold {
    float left, right;
};

// Where a stream's bytes come from: memory, or a file read as needed.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual size_t Size() const = 0;
    // Up to n bytes from `offset` into out; fewer past the end or when the
    // bytes cannot be read.
    virtual size_t ReadAt(size_t offset, uint8_t* out, size_t n) const = 0;
};

// Bytes in memory that outlive the source.
class MemoryBytes : public ByteSource {
public:
    MemoryBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t Size() const override { return size_; }
    size_t ReadAt(size_t offset, uint8_t* out, size_t n) const override;

private:
    const uint8_t* data_;
    size_t size_;
};

// A file kept open and read where asked (pread: readers share no file
// position). A file changed or cut while open reads as damage, never as a
// fault.
class FileBytes : public ByteSource {
public:
    // Null when the path is not a regular file that can be opened.
    static std::shared_ptr<FileBytes> Open(const std::string& path);
    ~FileBytes() override;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    size_t Size() const override { return size_; }
    size_t ReadAt(size_t offset, uint8_t* out, size_t n) const override;

private:
    FileBytes(int fd, size_t size) : fd_(fd), size_(size) {}
    int fd_;
    size_t size_;
};

// One link's bytes as vorbisfile's callbacks read them.
struct LinkReader {
    const ByteSource* source;
    size_t begin, size, pos;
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
    bool Open(std::shared_ptr<const ByteSource> bytes);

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

    std::shared_ptr<const ByteSource> bytes_;
    std::vector<Link> links_;
    int rate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    std::vector<StereoFold> fold_;

    size_t link_ = 0;  // the link being decoded
    int64_t linkDecoded_ = 0;
    LinkReader reader_{};
    OggVorbis_File vf_{};
    bool open_ = false;
    bool failed_ = false;
    std::vector<int16_t> pending_;  // decoded, not yet read
    size_t pendingPos_ = 0;
};

}  // namespace kit
