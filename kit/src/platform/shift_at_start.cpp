// Whether Shift is held when the program starts, before any window exists
// to receive keyboard events. X11 can tell through its key map; libX11 is
// loaded at run time so the kit has no link-time dependency on it.
#include <SDL.h>
#include <dlfcn.h>

#include "platform.h"

namespace kit::platform {
namespace {

using OpenDisplayFn = void* (*)(const char*);
using CloseDisplayFn = int (*)(void*);
using QueryKeymapFn = int (*)(void*, char[32]);
using KeysymToKeycodeFn = unsigned char (*)(void*, unsigned long);

constexpr unsigned long kXkShiftL = 0xffe1;
constexpr unsigned long kXkShiftR = 0xffe2;

// 1 held, 0 not held, -1 X11 unavailable.
int ShiftFromX11() {
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return -1;
    auto open = reinterpret_cast<OpenDisplayFn>(dlsym(lib, "XOpenDisplay"));
    auto close = reinterpret_cast<CloseDisplayFn>(dlsym(lib, "XCloseDisplay"));
    auto query = reinterpret_cast<QueryKeymapFn>(dlsym(lib, "XQueryKeymap"));
    auto toCode = reinterpret_cast<KeysymToKeycodeFn>(dlsym(lib, "XKeysymToKeycode"));
    int result = -1;
    void* display = (open && close && query && toCode) ? open(nullptr) : nullptr;
    if (display) {
        char keys[32] = {};
        query(display, keys);
        result = 0;
        for (unsigned long sym : {kXkShiftL, kXkShiftR}) {
            unsigned char code = toCode(display, sym);
            if (code && (keys[code / 8] & (1 << (code % 8)))) result = 1;
        }
        close(display);
    }
    dlclose(lib);
    return result;
}

}  // namespace

bool SdlShiftHeld() {
    int x = ShiftFromX11();
    if (x >= 0) return x == 1;
    // Elsewhere SDL's modifier state is the best guess there is.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_PumpEvents();
    bool held = (SDL_GetModState() & KMOD_SHIFT) != 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return held;
}

}  // namespace kit::platform
