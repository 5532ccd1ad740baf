// Reads the 24-bit BMP files the kit saves (screenshots, SaveDrawScreen),
// so that tests can look at the pixels of a drawn frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "test_files.h"

namespace test_common {

struct BmpImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row from the top
    bool ok() const { return !pixels.empty(); }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The picture of a BMP's bytes (rows bottom-up, or top-down for a negative
// height); an empty image for bytes that are not a whole 24-bit picture.
inline BmpImage ParseBmp(const std::vector<uint8_t>& b) {
    BmpImage img;
    if (b.size() < 54) return img;
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
               static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    };
    const size_t offset = u32(10);
    const int32_t width = static_cast<int32_t>(u32(18)), height = static_cast<int32_t>(u32(22));
    const int rows = height < 0 ? -height : height;
    const uint16_t bits = static_cast<uint16_t>(b[28] | b[29] << 8);
    if (bits != 24 || width <= 0 || rows <= 0) return img;
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    if (b.size() < offset + stride * static_cast<size_t>(rows)) return img;
    img.width = width;
    img.height = rows;
    img.pixels.resize(static_cast<size_t>(width) * rows);
    for (int y = 0; y < rows; ++y) {
        const uint8_t* p =
            b.data() + offset + stride * static_cast<size_t>(height < 0 ? y : rows - 1 - y);
        for (int x = 0; x < width; ++x)
            img.pixels[static_cast<size_t>(y) * width + x] =
                p[3 * x + 2] << 16 | p[3 * x + 1] << 8 | p[3 * x];
    }
    return img;
}

inline BmpImage ReadBmp(const std::string& path) { return ParseBmp(ReadBytes(path)); }

}  // namespace test_common
