// The graph table and PNG loading: handles, colour key against PNG alpha,
// pixel formats, path lookup and damaged files.
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "render/png_decode.h"
#include "render_fixture.h"

using namespace rtest;

namespace {

// A 4 x 2 RGBA picture: key green, half-transparent red, blue, clear,
// then white, black, a grey and key green again.
const std::vector<uint8_t> kRgba = {0,   255, 0,  255, 255, 0,   0,   128, 0,   0,  255,
                                    255, 9,   9,  9,   0,   255, 255, 255, 255, 0,  0,
                                    0,   255, 90, 80,  70,  255, 0,   255, 0,   255};

std::string WriteFixture(const std::string& dir) {
    const std::string path = dir + "/sheet.png";
    WritePng(path, 4, 2, PNG_FORMAT_RGBA, kRgba);
    return path;
}

// Offset just past the last IDAT chunk (everything a decoder needs).
size_t EndOfImageData(const std::vector<uint8_t>& png) {
    const char* tag = "IEND";
    for (size_t i = 4; i + 4 <= png.size(); ++i) {
        if (std::memcmp(png.data() + i, tag, 4) == 0) return i - 4;
    }
    return png.size();
}

}  // namespace

TEST_F(RenderTest, HandlesStartAtOneAndAreNeverReused) {
    const int a = MakeGraph(4, 4), b = MakeDrawableGraph(4, 4);
    EXPECT_GE(a, 1);
    EXPECT_GT(b, a);
    EXPECT_EQ(DeleteGraph(a), 0);
    EXPECT_EQ(DeleteGraph(a), -1);  // a late second delete touches nothing
    const int c = MakeGraph(2, 2);
    EXPECT_GT(c, b);
    int w = 0, h = 0;
    EXPECT_EQ(GetGraphSize(b, &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(MakeGraph(0, 4), -1);
    EXPECT_EQ(MakeDrawableGraph(100000, 100000), -1);
    // A screen-mode change drops every graph but keeps the counter going.
    kit::RenderResetScreen(64, 48);
    EXPECT_EQ(GetGraphSize(b, &w, &h), -1);
    EXPECT_GT(MakeGraph(2, 2), c);
    EXPECT_EQ(DeleteAllGraphs(), 0);
    EXPECT_EQ(GetGraphSize(c, &w, &h), -1);
}

TEST_F(RenderTest, BadHandlesDoNothing) {
    const int stale = MakeGraph(2, 2);
    DeleteGraph(stale);
    FillBack(0x123456);
    const std::vector<uint32_t> before = Frame();
    for (int h : {0, -1, stale, 999999}) {
        SCOPED_TRACE(h);
        int w = 7;
        EXPECT_EQ(DrawGraph(0, 0, h, 1), -1);
        EXPECT_EQ(DrawRectGraph(0, 0, 0, 0, 2, 2, h, 1, 1), -1);
        EXPECT_EQ(DrawRectGraphRotated(5, 5, 0, 0, 2, 2, 1.0, 0.5, h, 1, 0), -1);
        EXPECT_EQ(DrawRotaGraph(5, 5, 1.0, 0.5, h, 1, 0), -1);
        EXPECT_EQ(DrawStretchGraph(0, 0, 9, 9, h, 0), -1);
        EXPECT_EQ(GetGraphSize(h, &w, nullptr), -1);
        EXPECT_EQ(w, 7);
        EXPECT_EQ(GetDrawScreenGraph(0, 0, 2, 2, h), -1);
        if (h != KIT_SCREEN_FRONT) {
            EXPECT_EQ(SetDrawScreen(h), -1);
        }
        EXPECT_EQ(DeleteGraph(h), -1);
    }
    EXPECT_EQ(GetDrawScreen(), KIT_SCREEN_BACK);
    EXPECT_EQ(Frame(), before);
}

TEST_F(RenderTest, DeletingTheDrawTargetFallsBackToTheBackBuffer) {
    const int off = MakeDrawableGraph(8, 8);
    ASSERT_EQ(SetDrawScreen(off), 0);
    EXPECT_EQ(GetDrawScreen(), off);
    DeleteGraph(off);
    EXPECT_EQ(GetDrawScreen(), KIT_SCREEN_BACK);
    DrawBox(20, 20, 32, 24, 0xFFFFFF, 1);  // the full back-buffer clip again
    EXPECT_EQ(Px(31, 23), 0xFFFFFFu);
}

TEST_F(RenderTest, ColourKeyAtLoadTimeAndPngAlpha) {
    const std::string path = WriteFixture(TempDir("png"));
    SetTransColor(0, 255, 0);
    const int g = LoadGraph(path.c_str());
    ASSERT_GT(g, 0);
    SetTransColor(255, 255, 255);  // does not re-key the loaded graph
    FillBack(0x0000C8);
    DrawGraph(0, 0, g, 1);
    DrawGraph(0, 2, g, 0);
    // Transparent draw: key skipped, alpha 128 blended, alpha 0 skipped.
    EXPECT_EQ(Px(0, 0), 0x0000C8u);
    EXPECT_EQ(Px(1, 0), 0x800064u);  // red 255*128/255, blue 200*127/255
    EXPECT_EQ(Px(2, 0), 0x0000FFu);
    EXPECT_EQ(Px(3, 0), 0x0000C8u);
    EXPECT_EQ(Px(0, 1), 0xFFFFFFu);
    EXPECT_EQ(Px(1, 1), 0x000000u);
    EXPECT_EQ(Px(2, 1), 0x5A5046u);
    EXPECT_EQ(Px(3, 1), 0x0000C8u);
    // Opaque draw: every stored colour as it is.
    EXPECT_EQ(Px(0, 2), 0x00FF00u);
    EXPECT_EQ(Px(1, 2), 0xFF0000u);
    EXPECT_EQ(Px(3, 2), 0x090909u);
    EXPECT_EQ(Px(3, 3), 0x00FF00u);
}

TEST_F(RenderTest, PixelFormatsDecodeToTheStoredValues) {
    const std::string dir = TempDir("formats");
    WritePng(dir + "/rgb.png", 2, 1, PNG_FORMAT_RGB, {1, 2, 3, 250, 251, 252});
    WritePng(dir + "/ga.png", 2, 1, PNG_FORMAT_GA, {77, 255, 200, 0});
    const uint8_t palette[] = {0, 255, 0, 255, 10, 20, 30, 255, 40, 50, 60, 100};
    WritePng(dir + "/pal.png", 3, 1, PNG_FORMAT_RGBA_COLORMAP, {2, 0, 1}, palette, 3);
    struct Case {
        const char* file;
        std::vector<uint32_t> want;
    } cases[] = {
        {"rgb.png", {0xFF010203u, 0xFFFAFBFCu}},
        {"ga.png", {0xFF4D4D4Du, 0x00C8C8C8u}},
        {"pal.png", {0x6428323Cu, 0xFF00FF00u, 0xFF0A141Eu}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> bytes = ReadBytes(dir + "/" + c.file);
        kit::Image img;
        ASSERT_TRUE(kit::render::DecodePng(bytes.data(), bytes.size(), &img));
        EXPECT_EQ(img.px, c.want);
    }
}

// Writes a 16-bit PNG (grey or RGB) with libpng's full API; samples are
// given as 16-bit values, `channels` per pixel.
void WritePng16(const std::string& path, int w, int h, int channels,
                const std::vector<uint16_t>& samples) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        FAIL() << "libpng could not write " << path;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 16,
                 channels == 1 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(w) * size_t(channels) * 2);
    for (int y = 0; y < h; ++y) {
        for (size_t i = 0; i < row.size() / 2; ++i) {
            const uint16_t v = samples[size_t(y) * row.size() / 2 + i];
            row[i * 2] = uint8_t(v >> 8);  // big-endian in the file
            row[i * 2 + 1] = uint8_t(v & 0xFF);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

TEST_F(RenderTest, SixteenBitSamplesRoundToTheNearestEightBitValue) {
    const std::string dir = TempDir("png16");
    // Every 8-bit value v, stored as the lowest and highest 16-bit samples
    // that are still nearest to it (v * 257 - 128 and v * 257 + 128), and
    // 0xB700 (182.3 of 255).
    std::vector<uint16_t> grey;
    for (int v = 0; v < 256; ++v) {
        grey.push_back(uint16_t(std::max(0, v * 257 - 128)));
        grey.push_back(uint16_t(std::min(65535, v * 257 + 128)));
    }
    grey.push_back(0xB700);
    grey.push_back(0xB700);
    WritePng16(dir + "/grey.png", 2, 257, 1, grey);
    const std::vector<uint8_t> bytes = ReadBytes(dir + "/grey.png");
    kit::Image img;
    ASSERT_TRUE(kit::render::DecodePng(bytes.data(), bytes.size(), &img));
    ASSERT_EQ(img.px.size(), grey.size());
    for (int v = 0; v < 256; ++v) {
        EXPECT_EQ(img.px[size_t(v) * 2], 0xFF000000u | uint32_t(v) * 0x010101u) << v;
        EXPECT_EQ(img.px[size_t(v) * 2 + 1], 0xFF000000u | uint32_t(v) * 0x010101u) << v;
    }
    EXPECT_EQ(img.px[512], 0xFFB6B6B6u) << "182, not the high byte 183";

    // A 16-bit sheet whose key colour (40, 120, 200) was stored a little
    // below 257 times each component: it still matches the 8-bit key.
    auto near16 = [](int v) { return uint16_t(v * 257 - 100); };
    WritePng16(dir + "/keyed.png", 2, 1, 3,
               {near16(40), near16(120), near16(200), near16(41), near16(120), near16(200)});
    SetTransColor(40, 120, 200);
    const int g = LoadGraph((dir + "/keyed.png").c_str());
    ASSERT_GT(g, 0);
    FillBack(0x000000);
    DrawGraph(0, 0, g, 1);
    EXPECT_EQ(Px(0, 0), 0x000000u) << "the key pixel is skipped";
    EXPECT_EQ(Px(1, 0), 0x2978C8u);
}

TEST_F(RenderTest, LoadGraphResolvesBackslashesAndCase) {
    const std::string dir = TempDir("paths");
    std::filesystem::create_directories(dir + "/data/graphics");
    WritePng(dir + "/data/graphics/player.png", 4, 2, PNG_FORMAT_RGBA, kRgba);
    std::string asked = dir + "/DATA\\Graphics\\Player.PNG";
    const int g = LoadGraph(asked.c_str(), 0);
    ASSERT_GT(g, 0);
    int w = 0, h = 0;
    GetGraphSize(g, &w, &h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
}

TEST_F(RenderTest, MissingTruncatedAndCorruptFilesFailCleanly) {
    const std::string dir = TempDir("bad");
    EXPECT_EQ(LoadGraph((dir + "/missing.png").c_str()), -1);
    EXPECT_EQ(LoadGraph(dir.c_str()), -1);  // a directory
    EXPECT_EQ(LoadGraph(""), -1);
    EXPECT_EQ(LoadGraph(nullptr), -1);
    WriteBytes(dir + "/text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    EXPECT_EQ(LoadGraph((dir + "/text.png").c_str()), -1);

    const std::vector<uint8_t> good = ReadBytes(WriteFixture(dir));
    const size_t needed = EndOfImageData(good);
    for (size_t n = 0; n < good.size(); ++n) {
        kit::Image img;
        const bool ok = kit::render::DecodePng(good.data(), n, &img);
        if (n < needed) {
            ASSERT_FALSE(ok) << "prefix " << n;
        }
        if (ok) {
            ASSERT_EQ(img.w * img.h, 8);
        }
    }
    // Every single-byte corruption either fails or still gives a sane size.
    for (size_t i = 0; i < good.size(); ++i) {
        std::vector<uint8_t> bad = good;
        bad[i] ^= 0x5A;
        kit::Image img;
        if (kit::render::DecodePng(bad.data(), bad.size(), &img)) {
            ASSERT_EQ(size_t(img.w) * size_t(img.h), img.px.size());
        }
    }
    // A header announcing a 1,000,000 x 1,000,000 picture (with a valid CRC)
    // is refused before any pixel memory is taken.
    std::vector<uint8_t> huge = good;
    const uint8_t dims[8] = {0, 0x0F, 0x42, 0x40, 0, 0x0F, 0x42, 0x40};
    std::memcpy(huge.data() + 16, dims, 8);
    const uint32_t crc = uint32_t(crc32(0, huge.data() + 12, 17));
    for (int i = 0; i < 4; ++i) huge[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    WriteBytes(dir + "/huge.png", huge);
    EXPECT_EQ(LoadGraph((dir + "/huge.png").c_str()), -1);
    WriteBytes(dir + "/cut.png",
               std::vector<uint8_t>(good.begin(), good.begin() + long(needed) - 6));
    EXPECT_EQ(LoadGraph((dir + "/cut.png").c_str()), -1);
}
