// The SDL2 backend: a window showing the back buffer scaled, keyboard and
// game controllers (hot-plug), and the audio device that pulls the mixer.
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "key_table.h"
#include "platform.h"
#include "surface_present.h"
#include "x11_display.h"

namespace kit::platform {
namespace {

int AxisTo1000(Sint16 v) {
    int r = static_cast<int>(std::lround(v * 1000.0 / 32767.0));
    return std::clamp(r, -1000, 1000);
}

int HatToDegrees(Uint8 hat) {
    switch (hat) {
        case SDL_HAT_UP: return 0;
        case SDL_HAT_RIGHTUP: return 4500;
        case SDL_HAT_RIGHT: return 9000;
        case SDL_HAT_RIGHTDOWN: return 13500;
        case SDL_HAT_DOWN: return 18000;
        case SDL_HAT_LEFTDOWN: return 22500;
        case SDL_HAT_LEFT: return 27000;
        case SDL_HAT_LEFTUP: return 31500;
        default: return -1;
    }
}

// SDL's video drivers that show nothing a person can see: they keep the
// picture in memory (the benchmarks and tests ask for them by name).
bool InvisibleVideoDriver(const char* driver) {
    if (!driver) return false;
    for (const char* name : {"dummy", "offscreen", "evdev"})
        if (SDL_strcasecmp(driver, name) == 0) return true;
    return false;
}

// Video drivers that have no window to show or no OpenGL: the kit draws
// into their window surface without asking.
bool VideoDriverWithoutGl() { return InvisibleVideoDriver(SDL_getenv("SDL_VIDEODRIVER")); }

// SDL_VIDEODRIVER as AskForX11Alone sets it, and whether it did: a value
// the kit put there itself is not a driver the player named.
constexpr char kX11Alone[] = "x11";
bool gX11AloneSet = false;
bool gEmptyBeforeX11Alone = false;  // the variable was set empty, not unset, before

bool VideoDriverIsTheKits(const char* asked) {
    return gX11AloneSet && asked && std::strcmp(asked, kX11Alone) == 0;
}

bool VideoDriverNamed() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && *asked && !VideoDriverIsTheKits(asked);
}

// The display the player's environment names ("" when none is set).
std::string DisplayNamed() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* display = SDL_getenv(variable);
        if (display && *display) return display;
    }
    return "";
}

// When no driver was asked for, SDL falls back to one that shows nothing if
// it finds no display, and the game would run unseen for ever.
bool DisplayMissed() {
    return !VideoDriverNamed() && InvisibleVideoDriver(SDL_GetCurrentVideoDriver());
}

// Every way the start finds nothing to show the window on is said alike.
void ReportNoDisplay() { kit::ReportError("%s", NoDisplayLine(DisplayNamed()).c_str()); }

// SDL's reason for a failure; it may quote the environment.
std::string SdlReason() { return kit::Escaped(SDL_GetError()); }

// Renderer names of OpenGL stacks that rasterize on the processor.
bool SoftwareGl(const std::string& renderer) {
    std::string lower = renderer;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// The OpenGL renderer string a window would get ("" when there is no
// OpenGL). Asked in a child process: loading a software OpenGL stack costs
// some 60 MB, which the game's process only pays when it presents through
// OpenGL. Called before this process starts SDL's video, so the child opens
// its own display connection; its hidden window is never shown.
std::string ProbeGlRenderer() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return "";
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return "";
    }
    if (pid == 0) {
        int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        const char* name = nullptr;  // SDL_VIDEODRIVER is the parent's, as Start left it
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            SDL_Window* w =
                SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            SDL_GLContext gl = w ? SDL_GL_CreateContext(w) : nullptr;
            using GetString = const unsigned char* (*)(unsigned);
            auto getString =
                gl ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
            constexpr unsigned kGlRenderer = 0x1F01;
            if (getString) name = reinterpret_cast<const char*>(getString(kGlRenderer));
        }
        if (name && write(fds[1], name, std::strlen(name)) < 0) _exit(1);
        _exit(0);  // no unwinding or flushing of the parent's state
    }
    close(fds[1]);
    std::string name;
    char buf[256];
    pollfd p{fds[0], POLLIN, 0};
    // A driver that hangs must not hold the game: after 5 s the answer is
    // "no OpenGL".
    bool timedOut = false;
    for (;;) {
        int ready = poll(&p, 1, 5000);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            timedOut = true;
            break;
        }
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        name.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (timedOut) {
        kill(pid, SIGKILL);
        name.clear();
    }
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
    return name;
}

void AudioCallback(void*, Uint8* stream, int len) {
    AudioMix(reinterpret_cast<int16_t*>(stream), len / 4);
}

// Controller buttons by physical button.
const struct {
    PhysButton phys;
    SDL_GameControllerButton sdl;
} kControllerButtons[] = {
    {kPhysStart, SDL_CONTROLLER_BUTTON_START},
    {kPhysA, SDL_CONTROLLER_BUTTON_A},
    {kPhysB, SDL_CONTROLLER_BUTTON_B},
    {kPhysX, SDL_CONTROLLER_BUTTON_X},
    {kPhysY, SDL_CONTROLLER_BUTTON_Y},
    {kPhysBack, SDL_CONTROLLER_BUTTON_BACK},
    {kPhysLB, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {kPhysRB, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {kPhysL3, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {kPhysR3, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {kPhysGuide, SDL_CONTROLLER_BUTTON_GUIDE},
};
// The d-pad in PadState::dpad order: down left right up.
const SDL_GameControllerButton kDpadButtons[4] = {
    SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_UP};

struct Device {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;  // null: a raw joystick
    SDL_Joystick* joystick = nullptr;
    PadState pressed;  // buttons pressed since the last snapshot
};

class SdlBackend : public Backend {
public:
    ~SdlBackend() override { Stop(); }

    bool Start(int w, int h) override {
        if (NothingToShowOn()) {  // said before the video starts
            ReportNoDisplay();
            return false;
        }
        const bool x11Alone = AskForX11Alone();
        // The kit draws every frame itself, so the window only has to show
        // it. A graphics card scales it (and fills a full screen) for free
        // through SDL's renderer; a software OpenGL stack costs several times
        // what writing the scaled picture straight into the window's surface
        // does, so without a card the kit uses the surface.
        // An X server without direct rendering (Xvfb, say) can only offer
        // OpenGL drawn on the processor: that is known from the server's
        // extensions, without loading an OpenGL stack to ask its name.
        const bool x11 = X11VideoExpected();
        if (x11) EndOnDisplayLoss();  // before SDL opens the display
        std::string gl;
        const char* notAsked = "not asked";
        bool glChecked = !VideoDriverWithoutGl() && !SoftwareRendererAsked();
        if (glChecked && x11 && X11DirectRendering() == DirectRendering::NotOffered) {
            glChecked = false;
            notAsked = "not asked, the X server has no direct rendering";
        }
        if (glChecked) gl = ProbeGlRenderer();
        const bool useRenderer = !gl.empty() && !SoftwareGl(gl);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        // Without this SDL backs the surface with an OpenGL texture itself.
        if (!useRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const bool videoStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
        ReleaseX11Display();  // SDL has a connection of its own now
        if (!videoStarted) {
            kit::ReportError(
                "%s", VideoStartFailureLine(x11Alone, SDL_GetError(), DisplayNamed()).c_str());
            return false;
        }
        inited_ = SDL_INIT_VIDEO;
        if (DisplayMissed()) {
            ReportNoDisplay();
            Stop();
            return false;
        }
        const RunState& run = Run();
        // A window for the renderer is made for OpenGL and shown once the
        // renderer is in place, so SDL never has to make it again.
        const Uint32 rendererFlags = useRenderer ? SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN : 0;
        const Uint32 flags = rendererFlags | (run.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        window_ = SDL_CreateWindow(run.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, WindowW(w), WindowH(h), flags);
        if (!window_ && flags != rendererFlags)
            window_ =
                SDL_CreateWindow(run.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 WindowW(w), WindowH(h), rendererFlags);
        if (!window_) {
            kit::ReportError("cannot open a window: %s", SdlReason().c_str());
            Stop();
            return false;
        }
        SDL_RendererInfo info{};
        if (useRenderer) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            if (renderer_ && (SDL_GetRendererInfo(renderer_, &info) != 0 ||
                              (info.flags & SDL_RENDERER_SOFTWARE))) {
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
            }
        }
        if (!renderer_ && !SDL_GetWindowSurface(window_)) {
            kit::ReportError("cannot draw into the window: %s", SdlReason().c_str());
            Stop();
            return false;
        }
        if (rendererFlags) SDL_ShowWindow(window_);
        const char* driver = SDL_GetCurrentVideoDriver();
        presentPath_ = renderer_ ? std::string(info.name) + " renderer on " + gl
                                 : "window surface (" + std::string(driver ? driver : "?") +
                                       " video, OpenGL: " +
                                       (!glChecked   ? notAsked
                                        : gl.empty() ? "none"
                                                     : gl) +
                                       ")";
        SetLogicalSize(w, h);
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
            padsStarted_ = true;
            inited_ |= SDL_INIT_GAMECONTROLLER;
            for (int i = 0; i < SDL_NumJoysticks(); ++i) AddDevice(i);
        }
        OpenAudio();
        return true;
    }

    void Stop() override {
        if (audio_) {
            SDL_CloseAudioDevice(audio_);  // waits for a running callback
            audio_ = 0;
        }
        for (Device& d : devices_) Close(d);
        devices_.clear();
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        if (inited_) SDL_QuitSubSystem(inited_);
        inited_ = 0;
        padsStarted_ = false;
    }

    void Pump() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: Run().closed = true; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) Run().closed = true;
                    break;
                case SDL_JOYDEVICEADDED: AddDevice(e.jdevice.which); break;
                case SDL_JOYDEVICEREMOVED: RemoveDevice(e.jdevice.which); break;
                case SDL_KEYDOWN: {
                    int sc = e.key.keysym.scancode;
                    if (sc >= 0 && sc < SDL_NUM_SCANCODES) keyPressed_[sc] = true;
                    break;
                }
                case SDL_CONTROLLERBUTTONDOWN:
                    NoteControllerPress(e.cbutton.which, e.cbutton.button);
                    break;
                case SDL_JOYBUTTONDOWN: NoteJoystickPress(e.jbutton.which, e.jbutton.button); break;
                default: break;
            }
        }
        Snapshot();
    }

    void Present(const Image& image) override {
        if (Run().opt.flipWaits) WaitNextFlipDeadline();
        if (image.w <= 0 || image.h <= 0) return;
        if (!renderer_) {
            if (window_) PresentToWindowSurface(window_, image, 1, fullScreen_);
            return;
        }
        if (!texture_ || texW_ != image.w || texH_ != image.h) {
            if (texture_) SDL_DestroyTexture(texture_);
            // The picture is opaque, as in the headless shots: its alpha byte
            // is ignored (no blending on the way to the window).
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, image.w, image.h);
            texW_ = image.w;
            texH_ = image.h;
            SetLogicalSize(image.w, image.h);
        }
        if (!texture_) return;
        SDL_UpdateTexture(texture_, nullptr, image.px.data(), image.w * 4);
        // Borders around the picture (full screen, or a window of another
        // shape than asked for) are painted black; a picture that fills the
        // window needs no clearing.
        if (!PictureFillsOutput()) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    bool PresentDoubled(const Image& half) override {
        if (renderer_) return false;  // its texture takes the enlarged picture
        if (Run().opt.flipWaits) WaitNextFlipDeadline();
        if (window_ && half.w > 0 && half.h > 0)
            PresentToWindowSurface(window_, half, 2, fullScreen_);
        return true;
    }

    void SetTitle(const std::string& title) override {
        if (window_) SDL_SetWindowTitle(window_, title.c_str());
    }

    void Resize(int w, int h) override {
        if (!window_) return;
        if (Run().windowed) SDL_SetWindowSize(window_, WindowW(w), WindowH(h));
        SetLogicalSize(w, h);
    }

    bool SetFullScreen(bool on) override {
        if (!window_) return false;
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            return false;
        fullScreen_ = on;
        SetLogicalSize(Run().screenW, Run().screenH);
        return true;
    }

    bool Rumble(int pad, int power, int ms) override {
        if (pad < 1 || pad > static_cast<int>(devices_.size())) return false;
        Uint16 strength = static_cast<Uint16>(power * 65535 / 1000);
        const Device& d = devices_[pad - 1];
        int r = d.controller
                    ? SDL_GameControllerRumble(d.controller, strength, strength,
                                               static_cast<Uint32>(ms))
                    : SDL_JoystickRumble(d.joystick, strength, strength, static_cast<Uint32>(ms));
        return r == 0;
    }

    void* WindowHandle() override { return window_; }

    std::string PresentPath() const override { return presentPath_; }

private:
    // SDL_RENDER_DRIVER=software: SDL's software renderer does what the
    // window surface does, at a higher cost.
    static bool SoftwareRendererAsked() {
        const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        return driver && SDL_strcasecmp(driver, "software") == 0;
    }

    int WindowW(int w) const { return std::max(1, static_cast<int>(std::lround(w * Run().rateX))); }
    int WindowH(int h) const { return std::max(1, static_cast<int>(std::lround(h * Run().rateY))); }

    bool PictureFillsOutput() const {
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return false;
        SDL_Rect view;
        SDL_RenderGetViewport(renderer_, &view);
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer_, &sx, &sy);
        return view.x == 0 && view.y == 0 && std::lround(view.w * sx) >= ow &&
               std::lround(view.h * sy) >= oh;
    }

    // The picture fills the window; in full screen it is letterboxed and
    // scaled by whole factors so pixels stay square and even.
    void SetLogicalSize(int w, int h) {
        if (!renderer_) return;
        SDL_RenderSetLogicalSize(renderer_, w, h);
        SDL_RenderSetIntegerScale(renderer_, fullScreen_ ? SDL_TRUE : SDL_FALSE);
    }

    void OpenAudio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "kit: no sound: %s\n", SdlReason().c_str());
            return;
        }
        inited_ |= SDL_INIT_AUDIO;
        SDL_AudioSpec want{};
        want.freq = kMixRate;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = AudioCallback;
        SDL_AudioSpec have{};
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if needed
        if (!audio_) {
            std::fprintf(stderr, "kit: no sound: %s\n", SdlReason().c_str());
            return;
        }
        SDL_PauseAudioDevice(audio_, 0);
    }

    void AddDevice(int index) {
        if (!padsStarted_) return;
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        for (const Device& d : devices_)
            if (d.id == id) return;  // already open (start-up sends "added" too)
        if (static_cast<int>(devices_.size()) >= kMaxPads) return;
        Device d;
        if (SDL_IsGameController(index)) {
            d.controller = SDL_GameControllerOpen(index);
            if (d.controller) d.joystick = SDL_GameControllerGetJoystick(d.controller);
        }
        if (!d.controller) d.joystick = SDL_JoystickOpen(index);
        if (!d.joystick) return;
        d.id = SDL_JoystickInstanceID(d.joystick);
        devices_.push_back(d);
    }

    void RemoveDevice(SDL_JoystickID id) {
        for (size_t i = 0; i < devices_.size(); ++i) {
            if (devices_[i].id != id) continue;
            Close(devices_[i]);
            devices_.erase(devices_.begin() + static_cast<long>(i));
            return;
        }
    }

    // A key or button pressed and released again between two frames is
    // read as down for the one frame that follows, so a quick tap is never
    // lost; the devices' own state says only how things are at the snapshot.
    void NoteControllerPress(SDL_JoystickID id, Uint8 button) {
        Device* d = FindDevice(id);
        if (!d || !d->controller) return;
        for (const auto& b : kControllerButtons)
            if (b.sdl == button) d->pressed.phys[b.phys] = true;
        for (int i = 0; i < 4; ++i)
            if (kDpadButtons[i] == button) d->pressed.dpad[i] = true;
    }

    void NoteJoystickPress(SDL_JoystickID id, Uint8 button) {
        Device* d = FindDevice(id);
        if (d && !d->controller && button < 32) d->pressed.numbered[button] = true;
    }

    Device* FindDevice(SDL_JoystickID id) {
        for (Device& d : devices_)
            if (d.id == id) return &d;
        return nullptr;
    }

    static void Close(Device& d) {
        if (d.controller)
            SDL_GameControllerClose(d.controller);
        else if (d.joystick)
            SDL_JoystickClose(d.joystick);
        d.controller = nullptr;
        d.joystick = nullptr;
    }

    void Snapshot() {
        InputState& in = Input();
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        for (int i = 0; i < kKeyTableSize; ++i) {
            int sc = kKeyTable[i].sdlScancode;
            in.keys[kKeyTable[i].code] = keys[sc] != 0 || keyPressed_[sc];
        }
        std::fill(std::begin(keyPressed_), std::end(keyPressed_), false);
        in.padCount = static_cast<int>(devices_.size());
        for (size_t i = 0; i < devices_.size(); ++i) {
            PadState p;
            Device& d = devices_[i];
            if (d.controller)
                ReadController(d.controller, &p);
            else
                ReadJoystick(d.joystick, &p);
            for (int b = 0; b < kPhysCount; ++b) p.phys[b] = p.phys[b] || d.pressed.phys[b];
            for (int b = 0; b < 32; ++b) p.numbered[b] = p.numbered[b] || d.pressed.numbered[b];
            for (int b = 0; b < 4; ++b) p.dpad[b] = p.dpad[b] || d.pressed.dpad[b];
            d.pressed = PadState{};
            in.pads[i] = p;
        }
        for (int i = in.padCount; i < kMaxPads; ++i) in.pads[i] = PadState{};
    }

    static void ReadController(SDL_GameController* c, PadState* p) {
        static const SDL_GameControllerAxis axes[6] = {
            SDL_CONTROLLER_AXIS_LEFTX,        SDL_CONTROLLER_AXIS_LEFTY,
            SDL_CONTROLLER_AXIS_RIGHTX,       SDL_CONTROLLER_AXIS_TRIGGERLEFT,
            SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_CONTROLLER_AXIS_RIGHTY};
        for (int a = 0; a < 6; ++a) p->axes[a] = AxisTo1000(SDL_GameControllerGetAxis(c, axes[a]));
        for (const auto& b : kControllerButtons)
            p->phys[b.phys] = SDL_GameControllerGetButton(c, b.sdl) != 0;
        for (int i = 0; i < 4; ++i)
            p->dpad[i] = SDL_GameControllerGetButton(c, kDpadButtons[i]) != 0;
    }

    // Pads without a mapping: buttons keep their device index as number,
    // axes 0..5 are X Y Z Rx Ry Rz, the first hat is the POV.
    static void ReadJoystick(SDL_Joystick* j, PadState* p) {
        int axes = std::min(6, SDL_JoystickNumAxes(j));
        for (int a = 0; a < axes; ++a) p->axes[a] = AxisTo1000(SDL_JoystickGetAxis(j, a));
        int buttons = std::min(32, SDL_JoystickNumButtons(j));
        for (int b = 0; b < buttons; ++b) p->numbered[b] = SDL_JoystickGetButton(j, b) != 0;
        if (SDL_JoystickNumHats(j) > 0) p->hat = HatToDegrees(SDL_JoystickGetHat(j, 0));
    }

    Uint32 inited_ = 0;  // SDL subsystems this backend started
    bool padsStarted_ = false, fullScreen_ = !Run().windowed;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    std::string presentPath_;
    SDL_AudioDeviceID audio_ = 0;
    std::vector<Device> devices_;
    bool keyPressed_[SDL_NUM_SCANCODES] = {};  // keys pressed since the last snapshot
};

// SDL may show a box from a child process of its own. Tie such a child to
// this process, so that ending the program while the box is open takes the
// box away too.
std::atomic<bool> gShowingBox{false};

void BoxChildAfterFork() {
    if (gShowingBox) prctl(PR_SET_PDEATHSIG, SIGKILL);
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

bool NothingToShowOn() { return !VideoDriverNamed() && DisplayNamed().empty(); }

std::string NoDisplayLine(const std::string& display) {
    return "no display to show the window on: " +
           (display.empty() ? std::string("DISPLAY is not set")
                            : "cannot open the display " + kit::Escaped(display));
}

std::string VideoStartFailureLine(bool x11Alone, const std::string& sdlReason,
                                  const std::string& display) {
    // SDL's words when the driver asked for cannot start, as X's cannot
    // when its display does not open.
    if (x11Alone && sdlReason == std::string(kX11Alone) + " not available")
        return NoDisplayLine(display);
    return "cannot start the video: " + kit::Escaped(sdlReason);
}

bool AskForX11Alone() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool theKits = VideoDriverIsTheKits(asked);
    if (!theKits) gX11AloneSet = false;  // changed since, or taken away: not the kit's now
    const char* x = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    // A driver the player named stays. An empty value names none: the
    // kit's stands in for it and it is put back afterwards. Every SDL 2
    // reads the variable when its video starts, and so do the processes
    // started from here (the OpenGL probe, a message box's).
    const bool noneNamed = !asked || !*asked || theKits;
    const bool alone = noneNamed && x && *x && !(wayland && *wayland);
    if (alone && !theKits) {
        gEmptyBeforeX11Alone = asked != nullptr;
        ::setenv("SDL_VIDEODRIVER", kX11Alone, 1);
        gX11AloneSet = true;
    } else if (!alone && theKits) {
        // The rule no longer holds: the kit's value goes.
        if (gEmptyBeforeX11Alone)
            ::setenv("SDL_VIDEODRIVER", "", 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
        gX11AloneSet = false;
    }
    return alone;
}

bool SdlFullScreenPossible() {
    if (NothingToShowOn()) return false;
    AskForX11Alone();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_DisplayMode mode;
    bool ok = SDL_GetNumVideoDisplays() > 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

void SdlMessageBox(const char* title, const char* text) {
    Backend* b = CurrentBackend();
    SDL_Window* owner = b ? static_cast<SDL_Window*>(b->WindowHandle()) : nullptr;
    if (!owner) {
        if (NothingToShowOn()) return;  // the text is on stderr already
        AskForX11Alone();
        // No window: nothing to watch, and no signal handlers of SDL's keep
        // a termination signal from ending the program.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, nullptr);
        return;
    }
    // The box is modal for the game, but this thread keeps watching the
    // window: closing it, or a termination signal (which SDL turns into a
    // quit event), ends the program at once instead of after the box.
    static std::once_flag atFork;
    std::call_once(atFork, [] { pthread_atfork(nullptr, nullptr, &BoxChildAfterFork); });
    std::atomic<bool> done{false};
    gShowingBox = true;
    std::thread box([&] {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, owner);
        done = true;
    });
    while (!done) {
        SDL_PumpEvents();
        // Only quit and window events are taken; the rest stay queued for
        // the game's next frame.
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0 ||
               SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) {
            if (e.type == SDL_QUIT || e.window.event == SDL_WINDOWEVENT_CLOSE) {
                kit::LogCall("ExitProcess", "0");
                FlushLog();
                std::fflush(nullptr);
                _exit(0);  // the box's thread is blocked inside SDL: no orderly shutdown
            }
        }
        SDL_Delay(10);
    }
    box.join();
    gShowingBox = false;
}

}  // namespace kit::platform
