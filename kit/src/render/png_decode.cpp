#include "png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "render_state.h"

namespace kit::render {
namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (n > r->size - r->pos) png_error(png, "truncated");
    std::memcpy(out, r->data + r->pos, n);
    r->pos += n;
}

void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// All libpng work happens here, between setjmp and the last libpng call;
// the only C++ object it touches (pixels) lives in the caller's frame.
bool Decode(Reader* reader, std::vector<uint32_t>* pixels, int* w, int* h) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Row pointers are allocated by libpng-managed memory so a longjmp out
    // of png_read_image leaks nothing.
    png_bytepp volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        if (rows) png_free(png, rows);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, reader, ReadBytes);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || int64_t(width) * int64_t(height) > kMaxPixels) {
        png_error(png, "too large");
    }
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    // 16-bit samples scale to 8 bits rounding to nearest (x * 255 / 65535),
    // not by dropping the low byte, which is up to one step too bright.
    if (depth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // no-op when alpha exists
    png_set_bgr(png);                             // B G R A in memory = 0xAARRGGBB on little-endian
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected layout");

    pixels->resize(size_t(width) * height);
    rows = static_cast<png_bytepp>(png_malloc(png, sizeof(png_bytep) * height));
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(pixels->data() + size_t(y) * width);
    }
    png_read_image(png, rows);
    png_free(png, rows);
    rows = nullptr;
    png_destroy_read_struct(&png, &info, nullptr);
    *w = int(width);
    *h = int(height);
    return true;
}

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, Image* out) {
    *out = Image{};
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    Reader reader{data, size, 0};
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!Decode(&reader, &pixels, &w, &h)) return false;
    out->w = w;
    out->h = h;
    out->px = std::move(pixels);
    return true;
}

}  // namespace kit::render
