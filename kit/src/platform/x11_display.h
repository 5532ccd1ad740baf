// What the kit asks of an X display directly, before and beside SDL: how a
// lost display ends the program, and whether the X server can render with a
// graphics card. Both go through the X library SDL itself loads, found at
// run time, so the kit has no link-time tie to X.
#pragma once

namespace kit::platform {

// True when SDL will show its window on an X display: DISPLAY is set and
// SDL_VIDEODRIVER asks for no other driver.
bool X11VideoExpected();

// Makes a broken connection to the X display (the server gone, a remote
// display dropped) end the program at once: one line on stderr naming the
// display, exit status 1, and no exit handlers, since those would talk to
// the display that is gone and could wait on it for ever. Call before SDL
// opens the display. False when the X library cannot be loaded.
bool EndOnDisplayLoss();

// A connection of the kit's own to the X display, opened at the first call
// and kept until ReleaseX11Display (null when there is no X display, and
// after the release). An X
// server whose last client leaves resets itself, which takes a while: a
// connection kept open until SDL has its own keeps a server with no other
// clients (Xvfb, say) from resetting twice during the start.
struct Display;
Display* X11Display();
void ReleaseX11Display();

// Whether `keysym` is held on the keyboard now; -1 without an X display.
int X11KeyHeld(unsigned long keysym);

// Whether the X server offers direct rendering (DRI2, DRI3, or NVIDIA's
// GLX), which a graphics card's OpenGL needs. A server without it (Xvfb, a
// framebuffer-only server) can only give OpenGL rendered on the processor.
// Asked over X11Display(), without loading OpenGL.
enum class DirectRendering { Offered, NotOffered, Unknown };
DirectRendering X11DirectRendering();

}  // namespace kit::platform
