// The window backend's input and frame waits on SDL's dummy driver, with
// events pushed into SDL's queue as the system would deliver them.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "internal.h"
#include "platform/platform.h"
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

// A game played with a pad says so on stderr when it starts with none and
// each time the last pad is unplugged; not while one is connected.
TEST_F(WindowRun, GameNeedingAPadSaysSoWhenTheLastOneGoes) {
    DxLib_End();
    KitRunOptions opt;
    opt.padRequired = true;
    KitConfigure(opt);
    const std::string line = std::string(program_invocation_short_name) +
                             ": this game is played with a game pad, and none is connected\n";
    testing::internal::CaptureStderr();
    ASSERT_EQ(DxLib_Init(), 0);
    ASSERT_EQ(ProcessMessage(), 0);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);  // at start, once

    auto plug = [] {
        return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
    };
    testing::internal::CaptureStderr();
    const int first = plug(), second = plug();
    ASSERT_GE(first, 0) << SDL_GetError();
    ASSERT_GE(second, 0) << SDL_GetError();
    ASSERT_EQ(ProcessMessage(), 0);
    ASSERT_EQ(GetJoypadNum(), 2);
    SDL_JoystickDetachVirtual(second);
    ASSERT_EQ(ProcessMessage(), 0);
    ASSERT_EQ(GetJoypadNum(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // one pad is still there

    testing::internal::CaptureStderr();
    SDL_JoystickDetachVirtual(0);  // the other one, now the only virtual pad
    ASSERT_EQ(ProcessMessage(), 0);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetJoypadNum(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
}

// A simulated clock for the window run's waits: each read costs 1 us, and
// each sleep wakes `lateness` us after the time it asked for, as a machine
// that wakes threads late would.
struct SimClock {
    static long long now, lateness, sleeps, slept;
    static long long Now() { return ++now; }
    static void SleepUntil(long long wake) {
        ++sleeps;
        if (wake > now) {
            slept += wake - now;
            now = wake;
        }
        now += lateness;
        slept += lateness;
    }
};
long long SimClock::now, SimClock::lateness, SimClock::sleeps, SimClock::slept;
const kit::platform::WindowTime kSimTime{&SimClock::Now, &SimClock::SleepUntil};

class SimulatedWindowRun : public WindowRun {
protected:
    void SetUp() override {
        WindowRun::SetUp();
        SimClock::now = 5000000;
        SimClock::lateness = 0;
        SimClock::sleeps = SimClock::slept = 0;
        kit::platform::SetWindowTime(&kSimTime);
        kit::platform::ResetClock();
    }
    void TearDown() override {
        kit::platform::SetWindowTime(nullptr);
        WindowRun::TearDown();
    }
};

// A game's frame wait polls the clock in an empty loop until one frame
// after its last wait ended. In a window run the kit sleeps through it in
// one go: the loop ends at its deadline, not before, and the frame is spent
// asleep but for a short spin at its end. A machine that wakes the thread
// late makes the frame that much late, never a frame late, and the kit
// wakes earlier once it has seen the lateness.
TEST_F(SimulatedWindowRun, FrameWaitPollingTheClockSleeps) {
    constexpr long long kFrame = 16667;
    constexpr int kFrames = 30;
    for (long long lateness : {0LL, 100LL, 250LL, 5000LL}) {
        SCOPED_TRACE("woken " + std::to_string(lateness) + " us late");
        SimClock::lateness = lateness;
        long long base = GetNowHiPerformanceCount();
        // The first wait has no frame before it to time from.
        for (int i = 0; i <= kFrames; ++i) {
            ProcessMessage();  // the frame's work: other kit calls
            CheckHitKey(KIT_KEY_ESCAPE);
            const long long sleeps0 = SimClock::sleeps, slept0 = SimClock::slept;
            long long now;
            while ((now = GetNowHiPerformanceCount()) < base + kFrame) {}
            if (i > 0) {
                EXPECT_EQ(SimClock::sleeps - sleeps0, 1) << "frame " << i;
                EXPECT_GE(SimClock::slept - slept0, kFrame - 1000) << "frame " << i;
                // Ends at the deadline, or as late as the wake-up came.
                EXPECT_LE(now - (base + kFrame), std::max(lateness, 50LL)) << "frame " << i;
            }
            base = GetNowHiPerformanceCount();
        }
        // By now the wake-up is planned early by as much as it came late
        // (up to the longest lateness it plans for, 300 us).
        const long long sleeps0 = SimClock::sleeps;
        ProcessMessage();
        long long now;
        while ((now = GetNowHiPerformanceCount()) < base + kFrame) {}
        EXPECT_EQ(SimClock::sleeps - sleeps0, 1);
        EXPECT_LE(now - (base + kFrame), lateness <= 250 ? 50 : lateness - 250);
    }
}

// Flips wait for the next 1/60 s from the flip before; one that comes more
// than a period late goes out at once (no second period of the old picture)
// and the flips after it keep their period from there.
TEST_F(SimulatedWindowRun, LateFlipIsShownAtOnce) {
    constexpr long long kPeriod = 16667;
    ScreenFlip();
    long long last = SimClock::now;
    for (int i = 0; i < 3; ++i) {  // on time: each waits for its turn
        ScreenFlip();
        EXPECT_GE(SimClock::now - last, kPeriod) << "flip " << i;
        EXPECT_LE(SimClock::now - last, kPeriod + 50) << "flip " << i;
        last = SimClock::now;
    }
    SimClock::now += 40000;  // the game took 40 ms over its frame
    const long long sleeps0 = SimClock::sleeps;
    last = SimClock::now;
    ScreenFlip();
    EXPECT_EQ(SimClock::sleeps, sleeps0);  // late: at once
    EXPECT_LE(SimClock::now - last, 50);
    last = SimClock::now;
    ScreenFlip();  // and the next one a period on
    EXPECT_GE(SimClock::now - last, kPeriod - 50);
    EXPECT_LE(SimClock::now - last, kPeriod + 50);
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
