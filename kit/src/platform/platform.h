// State shared by the platform files (backends, input, clock, files, log).
// Nothing here is visible to the games or to the other kit parts.
#pragma once

#include <memory>
#include <string>

#include "internal.h"
#include "kit/Headless.h"

namespace kit::platform {

constexpr int kMaxPads = 16;
constexpr long long kFrameMicros = 16667;  // one 1/60 s frame, for run limits

// Physical controller buttons; KitPadLayout maps them to button numbers.
enum PhysButton {
    kPhysStart,
    kPhysA,
    kPhysB,
    kPhysX,
    kPhysY,
    kPhysBack,
    kPhysLB,
    kPhysRB,
    kPhysL3,
    kPhysR3,
    kPhysLT,
    kPhysRT,
    kPhysGuide,
    kPhysCount
};
// Script button events name a physical button as this base + PhysButton.
constexpr int kScriptPhysBase = kKitScriptPhysButton;
extern const char* const kPhysButtonNames[kPhysCount];
// Button number of a physical button under a layout.
int ButtonNumber(KitPadLayout layout, PhysButton b);

// One pad as the backend last saw it (before the dead zone).
struct PadState {
    int axes[6] = {0, 0, 0, 0, 0, 0};  // X Y Z Rx Ry Rz, -1000..1000 (triggers 0..1000)
    bool phys[kPhysCount] = {};        // controller buttons, numbered by the layout
    bool numbered[32] = {};            // buttons already numbered (raw pads, scripts)
    bool dpad[4] = {};                 // down left right up
    int hat = -1;                      // raw hat, -1 centred
};

struct InputState {
    bool keys[256] = {};
    int padCount = 0;
    PadState pads[kMaxPads];
    double deadZone[kMaxPads];
};
InputState& Input();
void ResetInput();

// The run: options, frame counter, lifecycle.
struct RunState {
    KitRunOptions opt;
    long long processCalls = 0;  // ProcessMessage calls so far
    bool running = false;        // between DxLib_Init and DxLib_End
    bool closed = false;         // window closed or script "close"
    bool limitHit = false;
    long long limitTime = 0;   // clock when the frame limit was reached
    long long limitCalls = 0;  // ProcessMessage calls when it was reached
    long long shotFrame = -1;  // frame whose shot was written
    int padsSeen = -1;         // pads connected at the last frame (-1: none yet)
    // Screen and window settings (SetGraphMode, ChangeWindowMode, ...).
    int screenW = 320, screenH = 240;
    bool windowed = true;
    double rateX = 1.0, rateY = 1.0;
    std::string title = "Kit";
};
RunState& Run();

// ---- backend: one per run, made by DxLib_Init.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Start(int w, int h) = 0;
    virtual void Stop() = 0;
    virtual void Pump() = 0;  // events and input snapshot, once per frame
    virtual void Present(const Image& image) = 0;
    // Shows `half` enlarged 2x, as Present shows that enlargement; false
    // (having done nothing) when the backend needs the enlarged picture.
    virtual bool PresentDoubled(const Image& /*half*/) { return false; }
    virtual void SetTitle(const std::string&) {}
    virtual void Resize(int, int) {}
    virtual bool SetFullScreen(bool) { return true; }
    virtual bool Rumble(int pad, int power, int ms) = 0;  // pad counts from 1
    virtual void* WindowHandle() = 0;
    // How the picture reaches the screen, for measurements ("" headless).
    virtual std::string PresentPath() const { return ""; }
};
std::unique_ptr<Backend> MakeHeadlessBackend();
std::unique_ptr<Backend> MakeSdlBackend();
Backend* CurrentBackend();  // null before DxLib_Init and after DxLib_End
// SDL helpers that work without a running backend. With neither a video
// driver (SDL_VIDEODRIVER) nor a display (DISPLAY, WAYLAND_DISPLAY) named
// there is nothing to show a window on: NothingToShowOn(), and then none of
// them starts SDL's video, whose libraries would print complaints of their
// own.
bool NothingToShowOn();
// With only an X display named (DISPLAY set, WAYLAND_DISPLAY not, and no
// driver in SDL_VIDEODRIVER: unset or empty) asks SDL for its X driver
// alone, by setting SDL_VIDEODRIVER=x11: once X failed, SDL would try
// Wayland, whose library complains on stderr of a missing runtime folder.
// That value is the kit's, not a driver the player named, and is taken
// away again (back to unset or empty) when the rule no longer holds; a
// driver of anyone else's is never touched. Called before
// every start of SDL's video; true when X alone was asked for, so that its
// failure is the display's.
bool AskForX11Alone();
// The line (after the program's name) for a start with nothing to show
// the window on, `display` being the one named ("" for none).
std::string NoDisplayLine(const std::string& display);
// The line for a start of SDL's video that failed for `sdlReason`: with X
// alone asked for, SDL's saying that X is not available is the display's
// failure; any other reason is SDL's own, escaped.
std::string VideoStartFailureLine(bool x11Alone, const std::string& sdlReason,
                                  const std::string& display);
bool SdlFullScreenPossible();
void SdlMessageBox(const char* title, const char* text);
bool SdlShiftHeld();  // Shift on the keyboard now, before any window

// ---- clock
// Virtual (headless) or real microseconds. Reading it in a headless run moves
// the virtual clock forward a little so that busy-waits end.
long long ClockNow();
long long ClockPeek();            // current time without advancing
void ClockAdvance(long long us);  // headless: jump forward; window: sleep
void ClockActivity();             // a kit call between polls: next poll steps 1 us
void ResetClock();
uint64_t ClockWallSeed();  // a varying value for seeding window runs
// Waits (window) or jumps (headless) to the next 1/60 s deadline.
void WaitNextFlipDeadline();
// Window runs read the time and sleep through these (microseconds on one
// monotonic scale; sleepUntil takes an absolute time). A test puts a
// simulated clock in their place to see what the waits decide; null puts
// the system's back.
struct WindowTime {
    long long (*now)();
    void (*sleepUntil)(long long wake);
};
void SetWindowTime(const WindowTime* time);

// ---- measurement: called on the game's thread after each presented frame
// (bench/); null for none.
void SetPresentObserver(void (*observer)());

// ---- random
void SeedRandom(uint32_t seed);

// ---- log
void OpenLog(const std::string& path);
void FlushLog();

// ---- files
void ResetFiles();
void ResetReports();  // unloadable files may be named again

// ---- shots
bool WritePng(const std::string& path, const Image& image);

// ---- keyboard
// Scan code for a key name ("ESCAPE", "F2", ...; case-insensitive), or -1.
int KeyCodeByName(const std::string& name);
// The script name of a scan code (the first the table gives it), or null.
const char* KeyNameByCode(int code);
// Checks the frame limit's grace period and ends the process when it is over.
void CheckOverrun();

}  // namespace kit::platform
