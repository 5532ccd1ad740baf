// Writes a picture as an 8-bit RGB PNG (the headless runner's shots).
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform.h"

namespace kit::platform {

// Rejects an empty image, or one whose pixel array is shorter than w*h, before the file is
// created.
bool WritePng(const std::string& path, const Image& image) {
    if (image.w <= 0 || image.h <= 0 ||
        image.px.size() < static_cast<size_t>(image.w) * static_cast<size_t>(image.h))
        return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(static_cast<size_t>(image.w) * 3);
    bool ok = false;
    // libpng reports errors by jumping back here with a nonzero setjmp result. That skips the rest
    // of the block, leaves ok false, and lets the cleanup below run.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.w),
                     static_cast<png_uint_32>(image.h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < image.h; ++y) {
            const uint32_t* src = &image.px[static_cast<size_t>(y) * static_cast<size_t>(image.w)];
            for (int x = 0; x < image.w; ++x) {
                // Each pixel is read as 0x..RRGGBB and the top byte is dropped: 0x00FF8040 is
                // written as 255, 128, 64.
                row[3 * x] = static_cast<png_byte>(src[x] >> 16);
                row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
                row[3 * x + 2] = static_cast<png_byte>(src[x]);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    // Called on every path; it also runs when png or info is null.
    png_destroy_write_struct(&png, &info);
    ok = (std::fclose(f) == 0) && ok;
    // A failed write or close removes the partial file, so a shot is either complete or absent.
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace kit::platform
