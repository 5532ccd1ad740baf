// Ogg Vorbis to PCM, the whole stream at once. Malformed input of any kind
// (truncated headers, garbage, absurd rates or lengths) fails cleanly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

}  // namespace kit
