// Shared set-up for the renderer tests: a small back buffer with no window,
// graphs filled with known pixels, PNG fixtures written on the fly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "internal.h"
#include "kit/DxLib.h"

namespace rtest {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

void RemoveTempDirs();

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(32, 24); }
    void TearDown() override {
        kit::RenderShutdown();
        RemoveTempDirs();
    }

    static void Reset(int w, int h);
};

// Back-buffer pixel as 0x00RRGGBB.
uint32_t Px(int x, int y);
// Every back-buffer pixel as 0x00RRGGBB, rows top to bottom.
std::vector<uint32_t> Frame();
void FillBack(uint32_t rgb);
// A graph with these 0xAARRGGBB pixels (made under the current key).
int MakeImage(int w, int h, const std::vector<uint32_t>& argb);
// A w x h graph whose pixel (x, y) is 0xFF000000 | (x * 16 + 1) << 16 | (y * 16 + 1) << 8 | 0x40.
int MakePattern(int w, int h);
uint32_t PatternAt(int x, int y);

// Writes an 8-bit PNG with libpng's simplified API. format is a
// PNG_FORMAT_* value; pixels are tightly packed in that format.
void WritePng(const std::string& path, int w, int h, uint32_t format,
              const std::vector<uint8_t>& pixels, const void* colormap = nullptr,
              int colormapEntries = 0);
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// A fresh directory under the system temp dir, removed after the test.
std::string TempDir(const std::string& name);
void RemoveTempDirs();

// FNV-1a of the back buffer's colour channels.
uint64_t FrameHash();
// Compares the frame with the golden hash of `name`; with
// KIT_RENDER_UPDATE_GOLDENS=1 records it instead. The frame is written as
// <name>.png beside the test binary either way, for review.
void ExpectGolden(const std::string& name);

}  // namespace rtest
