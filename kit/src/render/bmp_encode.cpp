/*
 * Builds a whole BMP file in memory for a rectangle of a picture. A zero-filled buffer sized for
 * the header plus padded rows is made first, the two put helpers then write the header fields
 * little-endian, and the rows are copied from the bottom of the rectangle up, keeping the low
 * three bytes of each pixel.
 */
#include "bmp_encode.h"

namespace kit::render {
namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const Image& img, Rect r) {
    const uint32_t w = uint32_t(r.x2 - r.x1), h = uint32_t(r.y2 - r.y1);
    // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16,
    // so one zero byte of padding is left from the fill.
    const uint32_t stride = (w * 3 + 3) & ~3u;
    const uint32_t dataSize = stride * h;
    std::vector<uint8_t> b(54 + size_t(dataSize), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, 54 + dataSize);  // file size
    Put32(b, 10, 54);            // pixel data offset
    Put32(b, 14, 40);            // info header size
    Put32(b, 18, w);
    Put32(b, 22, h);   // positive: bottom-up
    Put16(b, 26, 1);   // planes
    Put16(b, 28, 24);  // bits per pixel
    Put32(b, 30, 0);   // BI_RGB
    Put32(b, 34, dataSize);
    Put32(b, 38, 2835);  // 72 dpi
    Put32(b, 42, 2835);
    for (uint32_t row = 0; row < h; ++row) {
        const uint32_t* src =
            img.px.data() + size_t(r.y2 - 1 - int(row)) * size_t(img.w) + size_t(r.x1);
        uint8_t* out = b.data() + 54 + size_t(row) * stride;
        for (uint32_t x = 0; x < w; ++x) {
            out[3 * x] = uint8_t(src[x]);
            out[3 * x + 1] = uint8_t(src[x] >> 8);
            out[3 * x + 2] = uint8_t(src[x] >> 16);
        }
    }
    return b;
}

}  // namespace kit::render
