// What the backends do with the presented picture and the screen mode: the
// headless shots, and the SDL window backend on SDL's dummy video driver.
#include <png.h>

#include <cstdlib>

#include "internal.h"
#include "platform_fixture.h"

namespace {

// The PNG's pixels as 0xRRGGBB, or empty when it cannot be read.
std::vector<uint32_t> ReadPng(const std::string& path, int* w, int* h) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return {};
    img.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) return {};
    *w = static_cast<int>(img.width);
    *h = static_cast<int>(img.height);
    std::vector<uint32_t> px;
    for (size_t i = 0; i + 2 < buf.size(); i += 3)
        px.push_back(buf[i] << 16 | buf[i + 1] << 8 | buf[i + 2]);
    return px;
}

class Present : public HeadlessKit {};

TEST_F(Present, ShotIsTheFirstFlipOfASelectedFrame) {
    KitRunOptions opt;
    opt.shotDir = dir_.path();
    opt.shotEvery = 2;
    opt.shotAt = {3};
    Start(opt);
    for (int f = 0; f < 4; ++f) {
        ASSERT_EQ(ProcessMessage(), 0);
        DrawBox(0, 0, 320, 240, GetColor(200, 0, 0), 1);
        DrawBox(10, 20, 11, 21, GetColor(0, 0, f), 1);
        ScreenFlip();
        DrawBox(0, 0, 320, 240, GetColor(0, 0, 255), 1);  // a second flip in the same frame
        ScreenFlip();
    }
    for (int f = 0; f < 4; ++f) {
        char name[40];
        std::snprintf(name, sizeof name, "frame-%06d.png", f);
        int w = 0, h = 0;
        std::vector<uint32_t> px = ReadPng(name, &w, &h);
        if (f == 1) {
            EXPECT_TRUE(px.empty()) << name;
            continue;
        }
        ASSERT_EQ(w, 320) << name;
        ASSERT_EQ(h, 240);
        EXPECT_EQ(px[0], 0xC80000u) << name;
        EXPECT_EQ(px[20 * 320 + 10], static_cast<uint32_t>(f)) << name;
    }
}

TEST_F(Present, GraphModeWhileRunningResizesTheScreen) {
    KitRunOptions opt;
    opt.logFile = dir_.path() + "/calls.log";
    opt.shotDir = dir_.path();
    opt.shotEvery = 1;
    KitConfigure(opt);  // not headless yet: the size is only remembered
    opt.headless = true;
    KitConfigure(opt);
    EXPECT_EQ(SetGraphMode(640, 480, 16, 60), 0);
    EXPECT_EQ(SetGraphMode(0, 480, 16, 60), -1);
    ASSERT_EQ(DxLib_Init(), 0);
    EXPECT_EQ(kit::RenderBackBuffer().w, 640);
    ProcessMessage();
    EXPECT_EQ(SetGraphMode(320, 240, 16, 60), 0);
    EXPECT_EQ(kit::RenderBackBuffer().w, 320);
    EXPECT_EQ(kit::RenderBackBuffer().h, 240);
    ScreenFlip();
    int w = 0, h = 0;
    EXPECT_FALSE(ReadPng("frame-000000.png", &w, &h).empty());
    EXPECT_EQ(w, 320);
    EXPECT_EQ(ChangeWindowMode(0), 0);
    EXPECT_NE(GetMainWindowHandle(), nullptr);
    KitMessageBox("Error", "Cannot read data12.dat");
    DxLib_End();
    std::string log = ReadText(opt.logFile);
    EXPECT_NE(
        log.find(
            "0 SetGraphMode 640 480 16 60\n0 SetGraphMode 0 480 16 60\n0 DxLib_Init 640 480\n"),
        std::string::npos)
        << log;
    EXPECT_NE(
        log.find("0 ChangeWindowMode 0\n0 MessageBox Error Cannot read data12.dat\n0 DxLib_End\n"),
        std::string::npos)
        << log;
}

// The window backend on SDL's dummy driver: it starts, shows frames, pumps
// events, and fails cleanly when no video driver can start.
TEST(WindowBackend, StartsPresentsAndEnds) {
    TempDir dir;
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    KitRunOptions opt;  // a window run
    KitConfigure(opt);
    SetWindowText("Kit test");
    SetWindowSizeExtendRate(2.0);
    ASSERT_EQ(DxLib_Init(), 0);
    EXPECT_NE(GetMainWindowHandle(), nullptr);
    EXPECT_EQ(GetJoypadNum(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ProcessMessage(), 0);
        DrawBox(0, 0, 10, 10, GetColor(255, 255, 255), 1);
        ScreenFlip();
    }
    EXPECT_EQ(SetGraphMode(640, 480, 16, 60), 0);
    EXPECT_EQ(kit::RenderBackBuffer().w, 640);
    ScreenFlip();
    long long a = GetNowHiPerformanceCount();
    WaitTimer(5);
    EXPECT_GE(GetNowHiPerformanceCount() - a, 5000);
    EXPECT_EQ(DxLib_End(), 0);

    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    KitConfigure(opt);
    EXPECT_EQ(DxLib_Init(), -1);
    EXPECT_EQ(ProcessMessage(), -1);
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
