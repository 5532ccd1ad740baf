// Showing a picture in a window's own surface, for windows without a
// hardware renderer (see surface_present.cpp).
#pragma once

#include <SDL.h>

#include "internal.h"

namespace kit::platform {

// Draws `image` enlarged `scale` times (the picture to show) into the
// window's surface, scaled by nearest neighbour to fill it with its aspect
// kept (by whole factors when `wholeFactors`), centred, with black around
// it, and shows the surface. The pixels are those the enlarged picture
// itself would give. False when the window has no surface.
bool PresentToWindowSurface(SDL_Window* window, const Image& image, int scale, bool wholeFactors);

}  // namespace kit::platform
