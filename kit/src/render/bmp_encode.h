// 24-bit uncompressed BMP of a rectangle of a picture.
#pragma once

#include <cstdint>
#include <vector>

#include "render_state.h"

namespace kit::render {

// `r` must lie inside `img` and be non-empty. Rows bottom-up, BGR, each row
// padded to 4 bytes; 54-byte header (BITMAPINFOHEADER), 72 dpi.
std::vector<uint8_t> EncodeBmp(const Image& img, Rect r);

}  // namespace kit::render
