// System and window operations, the frame tick (ProcessMessage) and the
// present seam. They run the same on both backends; the backend does the
// device work.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform.h"

namespace kit::platform {
namespace {

std::unique_ptr<Backend> gBackend;
void (*gPresentObserver)() = nullptr;
int gNoWindowHandle = 0;  // stands in for the window before DxLib_Init

// After the frame limit (or a scripted close) the game should leave its
// loops; one that runs on this long is ended so a headless run always ends.
constexpr long long kGraceFrames = 600;

void NoteEnd() {
    RunState& run = Run();
    if (run.limitHit) return;
    run.limitHit = true;
    run.limitTime = ClockPeek();
    run.limitCalls = run.processCalls;
}

}  // namespace

Backend* CurrentBackend() { return gBackend.get(); }

void SetPresentObserver(void (*observer)()) { gPresentObserver = observer; }

void CheckOverrun() {
    RunState& run = Run();
    if (!run.limitHit || !run.opt.headless) return;
    if (ClockPeek() - run.limitTime > kGraceFrames * kFrameMicros ||
        run.processCalls - run.limitCalls > kGraceFrames) {
        std::fprintf(stderr, "kit: the game kept running %lld frames past its end; stopping it\n",
                     kGraceFrames);
        KitExitProcess(0);
    }
}

}  // namespace kit::platform

namespace kit {
void PlatformPresent(const Image& backBuffer) {
    platform::ClockActivity();
    if (platform::gBackend) platform::gBackend->Present(backBuffer);
    if (platform::gPresentObserver) platform::gPresentObserver();
}

bool PlatformPresentDoubled(const Image& half) {
    if (!platform::gBackend) return false;
    platform::ClockActivity();
    if (!platform::gBackend->PresentDoubled(half)) return false;
    if (platform::gPresentObserver) platform::gPresentObserver();
    return true;
}
}  // namespace kit

using namespace kit::platform;

int SetOutApplicationLogValidFlag(int) { return 0; }

int SetGraphMode(int width, int height, int colorBits, int refreshRate) {
    kit::LogCall("SetGraphMode", "%d %d %d %d", width, height, colorBits, refreshRate);
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return -1;
    RunState& run = Run();
    run.screenW = width;
    run.screenH = height;
    if (run.running) {
        kit::RenderResetScreen(width, height);
        gBackend->Resize(width, height);
    }
    return 0;
}

int ChangeWindowMode(int windowed) {
    kit::LogCall("ChangeWindowMode", "%d", windowed);
    RunState& run = Run();
    bool want = windowed != 0;
    if (!want && !run.opt.headless) {
        bool ok = run.running ? gBackend->SetFullScreen(true) : SdlFullScreenPossible();
        if (!ok) return -1;
    } else if (run.running) {
        gBackend->SetFullScreen(!want);
    }
    run.windowed = want;
    return 0;
}

int SetWindowSizeExtendRate(double rate, double rateY) {
    kit::LogCall("SetWindowSizeExtendRate", "%g %g", rate, rateY);
    if (!(rate > 0 && rate <= 16)) return -1;
    RunState& run = Run();
    run.rateX = rate;
    run.rateY = (rateY > 0 && rateY <= 16) ? rateY : rate;  // -1: same as x
    if (run.running) gBackend->Resize(run.screenW, run.screenH);
    return 0;
}

int SetWindowText(const char* title) {
    if (!title) return -1;
    kit::LogCall("SetWindowText", "%s", title);
    Run().title = title;
    if (gBackend) gBackend->SetTitle(title);
    return 0;
}

int SetGraphTextureSplitFlag(int) { return 0; }
int SetLogTextFontSize(int) { return 0; }
int ClsDx() { return 0; }

int DxLib_Init() {
    RunState& run = Run();
    if (run.running) return 0;
    gBackend = run.opt.headless ? MakeHeadlessBackend() : MakeSdlBackend();
    if (!gBackend->Start(run.screenW, run.screenH)) {
        gBackend.reset();
        kit::LogCall("DxLib_Init", "-1");
        return -1;
    }
    run.running = true;
    kit::LogCall("DxLib_Init", "%d %d", run.screenW, run.screenH);
    kit::RenderResetScreen(run.screenW, run.screenH);
    return 0;
}

int DxLib_End() {
    RunState& run = Run();
    if (!run.running) return -1;
    kit::LogCall("DxLib_End");
    // The device goes first so the audio thread is not mixing while the
    // mixer frees its sounds.
    gBackend->Stop();
    kit::AudioShutdown();
    kit::RenderShutdown();
    gBackend.reset();
    run.running = false;
    FlushLog();
    return 0;
}

int ProcessMessage() {
    RunState& run = Run();
    ClockActivity();
    if (!run.running) return -1;
    ++run.processCalls;
    gBackend->Pump();
    if (run.opt.padRequired) {
        const int pads = Input().padCount;
        if (pads == 0 && run.padsSeen != 0)
            kit::ReportError("this game is played with a game pad, and none is connected");
        run.padsSeen = pads;
    }
    bool atLimit = run.opt.frameLimit >= 0 && KitCurrentFrame() >= run.opt.frameLimit;
    if (atLimit || run.closed) {
        NoteEnd();
        CheckOverrun();
        return -1;
    }
    return 0;
}

KitWindow GetMainWindowHandle() {
    return gBackend ? gBackend->WindowHandle() : static_cast<void*>(&gNoWindowHandle);
}

int KitMessageBox(const char* title, const char* text) {
    if (!title) title = "";
    if (!text) text = "";
    kit::LogCall("MessageBox", "%s %s", title, text);
    // Also on stderr: a box may not show (no display) or not be readable.
    kit::ReportError("message box \"%s\": %s", title, text);
    if (!Run().opt.headless) SdlMessageBox(title, text);
    return 0;
}

void KitExitProcess(int code) {
    kit::LogCall("ExitProcess", "%d", code);
    // Stop the device first: the audio thread must not run into static
    // destructors during exit.
    if (gBackend) gBackend->Stop();
    FlushLog();
    std::fflush(nullptr);
    std::exit(code);
}

int KitShiftHeldAtStart() {
    const KitRunOptions& opt = Run().opt;
    if (!opt.headless) return SdlShiftHeld() ? 1 : 0;
    bool held[2] = {false, false};
    for (const KitScriptEvent& e : opt.script) {
        if (e.frame != 0 || e.kind != KitScriptEvent::Key) continue;
        if (e.code == KIT_KEY_LSHIFT) held[0] = e.value != 0;
        if (e.code == KIT_KEY_RSHIFT) held[1] = e.value != 0;
    }
    return held[0] || held[1] ? 1 : 0;
}
