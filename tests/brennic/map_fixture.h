// A headless kit in a fresh temporary folder that plays the game's working
// directory: tests write area, layer and animation files under data/map/
// (with AreaBytes and WriteFile) and read back the kit's call log and the
// drawn frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/DxLib.h"
#include "mainloop_fixture.h"

namespace brennic_test {

// The 100-byte worked example of an area property file.
inline std::vector<uint8_t> WorkedAreaFile() {
    return {0x28, 0x00, 0x00, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
            0x00, 0x62, 0x67, 0x6d, 0x31, 0x00, 0x74, 0x32, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0xc8, 0x00,
            0x00, 0x00, 0x80, 0x02, 0x00, 0x00, 0xc8, 0x00, 0x00, 0x00, 0x01, 0x73, 0x6f, 0x6c, 0x64, 0x69,
            0x65, 0x72, 0x00, 0x01, 0x64, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x00, 0x00,
            0x0a, 0x00, 0x00, 0x00, 0x4b, 0x00, 0x00, 0x00, 0xf4, 0x01, 0x00, 0x00, 0x01, 0x74, 0x69, 0x6c,
            0x65, 0x73, 0x00, 0x6c, 0x31, 0x00, 0x1c, 0x28, 0x00, 0x00, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x0c,
            0xff, 0xff, 0xff, 0xff};
}

// The loop suites' kit in a scratch working directory, started at once.
class MapKitTest : public GameKitTest {
protected:
    void SetUp() override {
        GameKitTest::SetUp();
        StartKit();
    }

    // The back buffer as 0xRRGGBB pixels, through a BMP screenshot.
    std::vector<uint32_t> Frame() {
        const std::string path = dir_ + "/frame.bmp";
        EXPECT_EQ(SaveDrawScreen(0, 0, 320, 240, path.c_str(), KIT_IMAGE_BMP), 0);
        const std::string bmp = ReadFile(path);
        std::vector<uint32_t> px(320 * 240, 0);
        if (bmp.size() < 54) {
            ADD_FAILURE() << "no screenshot";
            return px;
        }
        auto u32 = [&](size_t at) {
            return static_cast<uint32_t>(static_cast<uint8_t>(bmp[at])) |
                   static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 1])) << 8 |
                   static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 2])) << 16 |
                   static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 3])) << 24;
        };
        const size_t offset = u32(10);
        const size_t stride = (320 * 3 + 3) / 4 * 4;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                const size_t at = offset + static_cast<size_t>(239 - y) * stride + static_cast<size_t>(x) * 3;
                if (at + 2 >= bmp.size()) continue;
                px[y * 320 + x] = static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 2])) << 16 |
                                  static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 1])) << 8 |
                                  static_cast<uint8_t>(bmp[at]);
            }
        }
        return px;
    }
};

}  // namespace brennic_test
