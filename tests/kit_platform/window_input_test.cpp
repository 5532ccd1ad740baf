// The window backend's input and frame waits on SDL's dummy driver, with
// events pushed into SDL's queue as the system would deliver them.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "internal.h"
#include "platform_fixture.h"

namespace {

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        KitRunOptions opt;  // a window run
        opt.flipWaits = true;
        KitConfigure(opt);
        ASSERT_EQ(DxLib_Init(), 0);
    }
    void TearDown() override {
        DxLib_End();
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_AUDIODRIVER");
    }
    static void PushKey(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    static void PushButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = pad;
        e.cbutton.button = static_cast<Uint8>(button);
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    TempDir dir_;
};

// A key pressed and released 5 ms later, both between two frames, reads as
// down for exactly the next frame.
TEST_F(WindowRun, FiveMillisecondKeyTapIsSeenForOneFrame) {
    ASSERT_EQ(ProcessMessage(), 0);
    PushKey(SDL_SCANCODE_SPACE, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    PushKey(SDL_SCANCODE_SPACE, false);
    EXPECT_EQ(CheckHitKey(KIT_KEY_SPACE), 0);  // not before the frame reads it
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(CheckHitKey(KIT_KEY_SPACE), 1);
    char keys[256];
    GetAllKeyStates(keys);
    EXPECT_EQ(keys[KIT_KEY_SPACE], 1);
    EXPECT_EQ(CheckHitKey(KIT_KEY_Z), 0);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(CheckHitKey(KIT_KEY_SPACE), 0);  // and up again the frame after
}

// The same for a pad button (a controller's START and d-pad) tapped between
// two frames.
TEST_F(WindowRun, FiveMillisecondPadTapIsSeenForOneFrame) {
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_JoystickID pad = SDL_JoystickGetDeviceInstanceID(index);
    ASSERT_EQ(ProcessMessage(), 0);  // the backend opens the new pad
    ASSERT_EQ(GetJoypadNum(), 1);
    EXPECT_EQ(GetJoypadInputState(1), 0);
    PushButton(pad, SDL_CONTROLLER_BUTTON_START, true);
    PushButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    PushButton(pad, SDL_CONTROLLER_BUTTON_START, false);
    PushButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetJoypadInputState(1), KitPadButton(0) | KIT_PAD_LEFT);  // START is button 0
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetJoypadInputState(1), 0);
    SDL_JoystickDetachVirtual(index);
}

double ThreadCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A game's frame wait polls the clock in an empty loop until one frame
// after its last wait ended. In a window run the kit sleeps through it: the
// loop ends at its deadline, not before, and the thread is mostly idle.
TEST_F(WindowRun, FrameWaitPollingTheClockSleeps) {
    constexpr long long kFrame = 16667;
    constexpr int kFrames = 30;
    const double cpu0 = ThreadCpuSeconds();
    long long base = GetNowHiPerformanceCount();
    const long long first = base;
    for (int i = 0; i < kFrames; ++i) {
        ProcessMessage();  // the frame's work: other kit calls
        CheckHitKey(KIT_KEY_ESCAPE);
        long long now;
        while ((now = GetNowHiPerformanceCount()) < base + kFrame) {}
        EXPECT_GE(now, base + kFrame);
        base = GetNowHiPerformanceCount();
    }
    const double wall = (base - first) / 1e6;
    const double cpu = ThreadCpuSeconds() - cpu0;
    EXPECT_GE(wall, kFrames * kFrame / 1e6);
    EXPECT_LT(cpu, 0.5 * wall) << "the wait spun: " << cpu << " s of processor time in " << wall
                               << " s";
    // Generous, as the machine may be busy: a wait that slept through a
    // whole extra frame would show here.
    EXPECT_LT(wall, 1.5 * kFrames * kFrame / 1e6);
}

// Flips wait for the next 1/60 s; one that comes more than a period late
// goes out at once (no second period of the old picture) and the flips
// after it keep their period from there.
TEST_F(WindowRun, LateFlipIsShownAtOnce) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    // (Bounds leave room for a busy machine waking the test late.)
    ScreenFlip();
    Clock::time_point t0 = Clock::now();
    for (int i = 0; i < 3; ++i) ScreenFlip();
    EXPECT_GE(ms(Clock::now() - t0), 40.0);  // on time: each waits for its turn
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    t0 = Clock::now();
    ScreenFlip();
    EXPECT_LT(ms(Clock::now() - t0), 10.0);  // late: at once
    t0 = Clock::now();
    ScreenFlip();
    EXPECT_GE(ms(Clock::now() - t0), 10.0);  // and the next one a period on
}

// On SDL's dummy driver (no hardware renderer) the kit draws straight into
// the window's surface: every window pixel is the picture's pixel under it,
// scaled by the window's rate; in full screen by a whole factor, centred,
// black around.
TEST_F(WindowRun, PictureFillsTheWindowSurface) {
    auto check = [](int factor) {
        SDL_Surface* s = SDL_GetWindowSurface(static_cast<SDL_Window*>(GetMainWindowHandle()));
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->format->BytesPerPixel, 4);
        const kit::Image& pic = kit::RenderBackBuffer();
        const int ox = (s->w - pic.w * factor) / 2, oy = (s->h - pic.h * factor) / 2;
        ASSERT_GE(ox, 0);
        ASSERT_GE(oy, 0);
        int wrong = 0;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                const int px = x - ox, py = y - oy;
                const bool inside =
                    px >= 0 && py >= 0 && px < pic.w * factor && py < pic.h * factor;
                uint8_t r, g, b;
                SDL_GetRGB(row[x], s->format, &r, &g, &b);
                const uint32_t want =
                    inside ? pic.px[size_t(py / factor) * pic.w + px / factor] & 0xFFFFFF : 0;
                wrong += ((uint32_t(r) << 16) | (uint32_t(g) << 8) | b) != want;
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << s->w << "x" << s->h << " at factor " << factor;
    };
    ClsDrawScreen();
    for (int i = 0; i < 16; ++i)
        DrawBox(i * 20, i * 15, i * 20 + 7, i * 15 + 9, GetColor(i * 16, 255 - i * 16, 99), 1);
    DrawPixel(0, 0, GetColor(255, 0, 0));
    DrawPixel(319, 239, GetColor(0, 0, 255));
    ScreenFlip();
    check(1);
    SetWindowSizeExtendRate(2.0);
    ScreenFlip();
    check(2);
    ASSERT_EQ(ChangeWindowMode(0), 0);  // the dummy desktop: 1024 x 768
    ScreenFlip();
    check(3);
}

}  // namespace
