// What the backends do with the presented picture and the screen mode: the
// headless shots, and the SDL window backend on SDL's dummy video driver
// and on an X server of the test's own.
#include <SDL.h>
#include <png.h>
#include <sys/resource.h>

#include <cstdlib>
#include <iterator>
#include <optional>

#include "internal.h"
#include "platform/platform.h"
#include "platform/surface_present.h"
#include "platform/x11_display.h"
#include "platform_fixture.h"
#include "render/doubled_back.h"
#include "xvfb.h"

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

// SDL is asked for its X driver alone (SDL_VIDEODRIVER=x11 in the
// environment, which every SDL 2 reads) exactly when only an X display is
// named; the kit takes its value back when that no longer holds, and never
// touches a value of the player's: a driver named, an empty one, or one put
// in place of the kit's. Each step starts from what the one before left.
TEST(WindowBackend, OnlyAnXDisplayNamedAsksForX11Alone) {
    const char* const kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : kNames) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    static const char kKeep[] = "(as left)";
    const struct {
        const char* env[3];  // as kNames; null: unset, kKeep: as the step before left it
        bool nothing;        // NothingToShowOn() before the ask
        bool alone;
        const char* driver;  // SDL_VIDEODRIVER after the ask (null: unset)
    } steps[] = {
        {{":5", nullptr, nullptr}, false, true, "x11"},
        {{":5", nullptr, kKeep}, false, true, "x11"},         // asked again: still the kit's
        {{":5", "wayland-0", kKeep}, false, false, nullptr},  // taken back
        {{":5", nullptr, "dummy"}, false, false, "dummy"},
        {{":5", nullptr, ""}, false, true, "x11"},       // names no driver: stood in for
        {{":5", "wayland-0", kKeep}, false, false, ""},  // and put back as it was
        {{":5", nullptr, kKeep}, false, true, "x11"},
        {{nullptr, nullptr, kKeep}, true, false, ""},
        {{":5", "", nullptr}, false, true, "x11"},
        {{"", nullptr, kKeep}, true, false, nullptr},  // the kit's value names no driver
        {{":5", nullptr, nullptr}, false, true, "x11"},
        {{":5", nullptr, "wayland"}, false, false, "wayland"},  // put in place of the kit's
        {{nullptr, "wayland-0", nullptr}, false, false, nullptr},
        {{":5", nullptr, "x11"}, false, false, "x11"},  // the player's own x11
        {{nullptr, nullptr, kKeep}, false, false, "x11"},
    };
    int n = 0;
    for (const auto& step : steps) {
        std::string what = "step " + std::to_string(++n) + ":";
        for (size_t i = 0; i < std::size(kNames); ++i) {
            what +=
                std::string(" ") + kNames[i] + (step.env[i] ? "=" + std::string(step.env[i]) : "");
            if (step.env[i] == kKeep) continue;
            if (step.env[i])
                ::setenv(kNames[i], step.env[i], 1);
            else
                ::unsetenv(kNames[i]);
        }
        SCOPED_TRACE(what);
        EXPECT_EQ(kit::platform::NothingToShowOn(), step.nothing);
        EXPECT_EQ(kit::platform::AskForX11Alone(), step.alone);
        const char* driver = SDL_getenv("SDL_VIDEODRIVER");
        EXPECT_EQ(driver ? "'" + std::string(driver) + "'" : "(unset)",
                  step.driver ? "'" + std::string(step.driver) + "'" : "(unset)");
    }
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (saved[i])
            ::setenv(kNames[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(kNames[i]);
    }
}

// What a failed start of the video says: with X alone asked for, SDL's
// "x11 not available" is the display that cannot be opened; every other
// reason, and every failure of a driver the player named, is SDL's own.
TEST(WindowBackend, AFailedVideoStartGivesTheDisplaysLineOrSdlsReason) {
    const struct {
        bool x11Alone;
        const char* reason;
        const char* display;
        const char* line;
    } cases[] = {
        {true, "x11 not available", ":977",
         "no display to show the window on: cannot open the display :977"},
        {true, "x11 not available", ":5\x1b[2J",
         "no display to show the window on: cannot open the display :5\\x1b[2J"},
        {false, "x11 not available", ":977", "cannot start the video: x11 not available"},
        {true, "Couldn't find matching GLX visual", ":977",
         "cannot start the video: Couldn't find matching GLX visual"},
        {true, "x11 not available here", ":977", "cannot start the video: x11 not available here"},
        {false, "kmsdrm not available\x07", "",
         "cannot start the video: kmsdrm not available\\x07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + (c.x11Alone ? ", X alone" : ""));
        EXPECT_EQ(kit::platform::VideoStartFailureLine(c.x11Alone, c.reason, c.display), c.line);
    }
}

// A window shows a deferred whole-screen doubling from its source: every
// window size, whole-factor or not, must get exactly the pixels the
// enlarged picture gives.
TEST(WindowBackend, ADoubledPictureShowsAsItsEnlargementWould) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    KitConfigure(KitRunOptions{});  // a window run
    ASSERT_EQ(SetGraphMode(640, 480, 32, 60), 0);
    ASSERT_EQ(DxLib_Init(), 0);
    auto* window = static_cast<SDL_Window*>(GetMainWindowHandle());
    ASSERT_NE(window, nullptr);
    kit::Image half, full;
    half.w = 320;
    half.h = 240;
    for (int i = 0; i < 320 * 240; ++i) half.px.push_back(uint32_t(i) * 2654435761u & 0xFFFFFFu);
    full.w = 640;
    full.h = 480;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) full.px.push_back(half.px[size_t(y / 2 * 320 + x / 2)]);
    auto surface = [&] {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        std::vector<uint32_t> px;
        for (int y = 0; s && y < s->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
            for (int x = 0; x < s->w; ++x) px.push_back(row[x] & 0xFFFFFFu);
        }
        return px;
    };
    auto shown = [&](const kit::Image& image, int scale, bool whole) {
        EXPECT_TRUE(kit::platform::PresentToWindowSurface(window, image, scale, whole));
        return surface();
    };
    const struct {
        int w, h;
    } sizes[] = {{640, 480}, {1280, 960}, {1920, 1080}, {800, 600},
                 {500, 333}, {320, 240},  {1366, 768}};
    for (const auto& size : sizes) {
        SDL_SetWindowSize(window, size.w, size.h);
        for (bool whole : {false, true}) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) +
                         (whole ? " whole" : ""));
            const std::vector<uint32_t> want = shown(full, 1, whole);
            ASSERT_EQ(want.size(), size_t(size.w) * size_t(size.h));
            EXPECT_EQ(shown(half, 2, whole), want);
        }
    }
    // Through the kit: a doubled back buffer and one drawn out show alike.
    SDL_SetWindowSize(window, 640, 480);
    const int g = MakeDrawableGraph(320, 240);
    SetDrawScreen(g);
    for (int i = 0; i < 240; ++i) DrawLine(0, i, 320, i, GetColor(i, 255 - i, i / 2), 1);
    SetDrawScreen(KIT_SCREEN_BACK);
    DrawStretchGraph(0, 0, 640, 480, g, 0);
    ASSERT_NE(kit::render::DeferredBackSource(), nullptr);
    ScreenFlip();
    const std::vector<uint32_t> fromSource = surface();
    DrawStretchGraph(0, 0, 640, 480, g, 0);
    kit::RenderBackBuffer();  // written out
    ASSERT_EQ(kit::render::DeferredBackSource(), nullptr);
    ScreenFlip();
    EXPECT_EQ(surface(), fromSource);
    EXPECT_EQ(fromSource[size_t(479 * 640)], 0xEF1077u);  // row 239's colour
    DxLib_End();
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_AUDIODRIVER");
}

// A window on an X server without direct rendering (Xvfb: no graphics
// card) presents through its surface, decided from the server's extensions
// alone: no process is started to load an OpenGL stack (one that does
// weighs some 60 MB). The start runs in a child of its own, so that the
// processes it waits for are the start's alone.
TEST(WindowBackend, AnXServerWithoutDirectRenderingGetsTheSurfaceWithoutAskingOpenGl) {
    test_common::Xvfb server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start (is it installed?)";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setenv("DISPLAY", server.display().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        KitConfigure(KitRunOptions{});  // a window run
        std::string report = "no start";
        if (DxLib_Init() == 0) {
            ProcessMessage();
            ScreenFlip();
            rusage children{};
            getrusage(RUSAGE_CHILDREN, &children);
            report = std::to_string(children.ru_maxrss) + " " +
                     kit::platform::CurrentBackend()->PresentPath();
        }
        if (write(fds[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);  // no exit handlers of the test program's in the child
    }
    close(fds[1]);
    std::string report;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const size_t space = report.find(' ');
    ASSERT_NE(space, std::string::npos) << report;
    EXPECT_EQ(
        report.substr(space + 1),
        "window surface (x11 video, OpenGL: not asked, the X server has no direct rendering)");
    // The children the start waited for: none, or SDL's own small helpers
    // (a message bus launcher), never an OpenGL stack.
    EXPECT_LT(std::stol(report.substr(0, space)), 20 * 1024) << "KB";
}

}  // namespace
