#include "x11_display.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>

#include "internal.h"

namespace kit::platform {
namespace {

// The few X library entry points the kit uses, typed without its headers.
using IOErrorHandler = int (*)(Display*);
using SetIOErrorHandlerFn = IOErrorHandler (*)(IOErrorHandler);
using OpenDisplayFn = Display* (*)(const char*);
using CloseDisplayFn = int (*)(Display*);
using QueryExtensionFn = int (*)(Display*, const char*, int*, int*, int*);
using DisplayStringFn = char* (*)(Display*);
using QueryKeymapFn = int (*)(Display*, char[32]);
using KeysymToKeycodeFn = unsigned char (*)(Display*, unsigned long);

struct XLib {
    void* handle = nullptr;
    SetIOErrorHandlerFn setIOErrorHandler = nullptr;
    OpenDisplayFn openDisplay = nullptr;
    CloseDisplayFn closeDisplay = nullptr;
    QueryExtensionFn queryExtension = nullptr;
    DisplayStringFn displayString = nullptr;
    QueryKeymapFn queryKeymap = nullptr;
    KeysymToKeycodeFn keysymToKeycode = nullptr;
};

// The library SDL loads for its X driver (the same soname, so one copy and
// one set of handlers in the process).
const XLib& X() {
    static const XLib lib = [] {
        XLib l;
        l.handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!l.handle) return l;
        l.setIOErrorHandler =
            reinterpret_cast<SetIOErrorHandlerFn>(dlsym(l.handle, "XSetIOErrorHandler"));
        l.openDisplay = reinterpret_cast<OpenDisplayFn>(dlsym(l.handle, "XOpenDisplay"));
        l.closeDisplay = reinterpret_cast<CloseDisplayFn>(dlsym(l.handle, "XCloseDisplay"));
        l.queryExtension = reinterpret_cast<QueryExtensionFn>(dlsym(l.handle, "XQueryExtension"));
        l.displayString = reinterpret_cast<DisplayStringFn>(dlsym(l.handle, "XDisplayString"));
        l.queryKeymap = reinterpret_cast<QueryKeymapFn>(dlsym(l.handle, "XQueryKeymap"));
        l.keysymToKeycode =
            reinterpret_cast<KeysymToKeycodeFn>(dlsym(l.handle, "XKeysymToKeycode"));
        return l;
    }();
    return lib;
}

Display* gDisplay = nullptr;
bool gDisplayTried = false;

void WriteAll(const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= static_cast<size_t>(n);
    }
}

// Called by the X library, from whichever call found the connection broken
// (a present, an event poll), with its lock held. It must not return: the
// library would exit through the exit handlers. Nothing here touches the
// display, and _exit leaves the game's files as they are.
int OnDisplayLost(Display* display) {
    const char* name = display && X().displayString ? X().displayString(display) : nullptr;
    WriteAll(std::string(kit::ProgramName()) + ": lost the display " +
             (name && *name ? kit::Escaped(name) : "(unnamed)") + "; ending\n");
    _exit(1);
}

}  // namespace

bool X11VideoExpected() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && *driver && SDL_strcasecmp(driver, "x11") != 0) return false;
    const char* display = SDL_getenv("DISPLAY");
    return display && *display;
}

bool EndOnDisplayLoss() {
    if (!X().setIOErrorHandler) return false;
    X().setIOErrorHandler(&OnDisplayLost);
    return true;
}

Display* X11Display() {
    if (!gDisplayTried) {
        gDisplayTried = true;
        if (X().openDisplay && X().closeDisplay && EndOnDisplayLoss())
            gDisplay = X().openDisplay(nullptr);
    }
    return gDisplay;
}

void ReleaseX11Display() {
    // Once released it stays released: SDL has the display from here on,
    // and a connection opened again would never be closed.
    if (gDisplay) X().closeDisplay(gDisplay);
    gDisplay = nullptr;
    gDisplayTried = true;
}

int X11KeyHeld(unsigned long keysym) {
    Display* d = X11Display();
    if (!d || !X().queryKeymap || !X().keysymToKeycode) return -1;
    char keys[32] = {};
    X().queryKeymap(d, keys);
    const unsigned char code = X().keysymToKeycode(d, keysym);
    return code && (keys[code / 8] & (1 << (code % 8))) ? 1 : 0;
}

DirectRendering X11DirectRendering() {
    const XLib& x = X();
    Display* d = X11Display();
    if (!d || !x.queryExtension) return DirectRendering::Unknown;
    DirectRendering answer = DirectRendering::NotOffered;
    for (const char* name : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (x.queryExtension(d, name, &opcode, &event, &error)) {
            answer = DirectRendering::Offered;
            break;
        }
    }
    return answer;
}

}  // namespace kit::platform
