// PNG decoding to 0xAARRGGBB, independent of files and the graph table so
// it can be tested and fuzzed on bytes alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "internal.h"

namespace kit::render {

// Decodes any PNG colour type and bit depth to 8-bit ARGB. Sample values
// are taken as stored (no gamma or colour-space conversion), so colour keys
// match the art exactly. Returns false, leaving *out empty, for corrupt,
// truncated or oversized input.
bool DecodePng(const uint8_t* data, size_t size, Image* out);

}  // namespace kit::render
