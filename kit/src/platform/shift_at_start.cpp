// Whether Shift is held when the program starts, before any window exists
// to receive keyboard events. X11 can tell through its key map.
#include <SDL.h>

#include "platform.h"
#include "x11_display.h"

namespace kit::platform {
namespace {

constexpr unsigned long kXkShiftL = 0xffe1;
constexpr unsigned long kXkShiftR = 0xffe2;

// 1 held, 0 not held, -1 X11 unavailable.
int ShiftFromX11() {
    const int left = X11KeyHeld(kXkShiftL);
    if (left != 0) return left;
    return X11KeyHeld(kXkShiftR);
}

}  // namespace

bool SdlShiftHeld() {
    // The display stays open for the window that follows (x11_display.h).
    int x = ShiftFromX11();
    if (x >= 0) return x == 1;
    // Elsewhere SDL's modifier state is the best guess there is.
    if (NothingToShowOn()) return false;
    AskForX11Alone();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_PumpEvents();
    bool held = (SDL_GetModState() & KMOD_SHIFT) != 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return held;
}

}  // namespace kit::platform
