// Without a hardware renderer, SDL's software renderer copies each frame
// into a texture, then scales it into the window's surface pixel by pixel.
// Writing the scaled picture straight into the surface costs one pass: each
// row is streamed from the picture (same width) or from one scaled row made
// in a small buffer, as often as the enlargement repeats it.
#include "surface_present.h"

#include "double_row.h"
#include "stream_copy.h"

#include <algorithm>
#include <vector>

namespace kit::platform {

bool PresentToWindowSurface(SDL_Window* window, const Image& image, int scale, bool wholeFactors) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || image.w <= 0 || image.h <= 0 || scale < 1 || s->w <= 0 || s->h <= 0) return false;
    const int sw = s->w, sh = s->h;
    const long long pw = static_cast<long long>(image.w) * scale;  // the picture shown
    const long long ph = static_cast<long long>(image.h) * scale;
    int dw = 0, dh = 0;
    const long long k = std::min(sw / pw, sh / ph);
    if (wholeFactors && k >= 1) {
        dw = static_cast<int>(pw * k);
        dh = static_cast<int>(ph * k);
    } else if (sw * ph <= sh * pw) {
        dw = sw;
        dh = std::max(1, static_cast<int>(sw * ph / pw));
    } else {
        dh = sh;
        dw = std::max(1, static_cast<int>(sh * pw / ph));
    }
    SDL_Rect area{(sw - dw) / 2, (sh - dh) / 2, dw, dh};
    if (dw < sw || dh < sh) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));

    const Uint32 format = s->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
        // Any other layout: SDL converts (the picture is opaque, 0x00RRGGBB).
        SDL_Surface* src =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.px.data()), image.w,
                                               image.h, 32, image.w * 4, SDL_PIXELFORMAT_RGB888);
        if (!src) return false;
        SDL_BlitScaled(src, nullptr, s, &area);
        SDL_FreeSurface(src);
        return SDL_UpdateWindowSurface(window) == 0;
    }
    const uint32_t alpha = format == SDL_PIXELFORMAT_ARGB8888 ? 0xFF000000u : 0;
    // The pixel of the shown picture under each target pixel's centre, and
    // the pixel of `image` that it enlarges.
    static std::vector<int> cols;
    cols.resize(static_cast<size_t>(dw));
    for (int x = 0; x < dw; ++x)
        cols[static_cast<size_t>(x)] = static_cast<int>((2LL * x + 1) * pw / (2LL * dw) / scale);
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    // Each distinct row is made once in a small buffer that stays in cache,
    // then streamed into the surface (as often as it repeats).
    static std::vector<uint32_t> line;
    line.resize(static_cast<size_t>(dw));
    long long lastSource = -1;
    for (int y = 0; y < dh; ++y) {
        const long long sy = (2LL * y + 1) * ph / (2LL * dh) / scale;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                                static_cast<size_t>(area.y + y) * s->pitch) +
                    area.x;
        const uint32_t* src = image.px.data() + sy * image.w;
        // The fast paths give what the column table gives at their widths.
        if (dw == image.w && alpha == 0) {  // same width and layout: a plain copy
            StreamCopy(row, src, dw);
            continue;
        }
        if (sy != lastSource) {
            if (dw == image.w) {
                for (int x = 0; x < dw; ++x) line[static_cast<size_t>(x)] = src[x] | alpha;
            } else if (dw == 2 * image.w) {  // twice the width: each pixel twice
                DoubleRow(line.data(), src, image.w, alpha);
            } else {
                for (int x = 0; x < dw; ++x)
                    line[static_cast<size_t>(x)] = src[cols[static_cast<size_t>(x)]] | alpha;
            }
        }
        lastSource = sy;
        StreamCopy(row, line.data(), dw);
    }
    StreamCopyDone();
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace kit::platform
