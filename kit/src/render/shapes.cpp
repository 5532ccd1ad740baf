// Boxes, circles, lines, quadrangles and pixels in one colour under the
// current blend mode. Brightness does not apply to shapes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kit/DxLib.h"
#include "render_state.h"
#include "span.h"
#include "text_ink.h"

using namespace kit::render;

namespace {

// The current target, clip and blend, resolved once per shape.
struct Painter {
    Image* dst = nullptr;
    Rect clip;
    uint32_t color = 0;
    int mode = 0;
    uint32_t param = 255;

    // Horizontal run x0 <= x < x1 on row y, clipped.
    void Span(long long x0, long long x1, long long y) const {
        if (y < clip.y1 || y >= clip.y2) return;
        x0 = std::max<long long>(x0, clip.x1);
        x1 = std::min<long long>(x1, clip.x2);
        if (x0 >= x1) return;
        FillSpan(dst->px.data() + y * dst->w + x0, int(x1 - x0), color, mode, param);
    }
    void Pixel(long long x, long long y) const { Span(x, x + 1, y); }
};

// False when nothing can show (empty clip, or a blend parameter of 0).
bool Setup(unsigned int color, Painter* p) {
    State& st = S();
    if (st.blendMode != KIT_BLEND_NONE && st.blendParam == 0) return false;
    p->dst = &Target();
    p->clip = ClipRect();
    p->color = color & 0x00FFFFFFu;
    p->mode = st.blendMode;
    p->param = uint32_t(st.blendParam);
    return !p->clip.empty();
}

long long ISqrt(long long v) {  // floor(sqrt(v)), v >= 0
    long long r = (long long)std::sqrt((double)v);
    while (r > 0 && r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

// Half-width of the disc's row dy. The disc is the pixels whose centre lies
// within r + 1/2 of the centre pixel's centre: dx*dx + dy*dy <= r*r + r
// (no single-pixel spikes at the four extremes).
long long HalfWidth(long long r, long long dy) {
    return std::llabs(dy) > r ? -1 : ISqrt(r * r + r - dy * dy);
}

// Integer line from (x1, y1) towards (x2, y2), end point excluded: step
// along the major axis, minor offset round(i * minor / major) with halves
// rounded up (the pixels Bresenham's algorithm picks). Only the steps whose
// major coordinate lies inside the clip are visited.
void Line(const Painter& p, long long x1, long long y1, long long x2, long long y2) {
    const long long adx = std::llabs(x2 - x1), ady = std::llabs(y2 - y1);
    const long long sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    const bool xMajor = adx >= ady;
    const long long n = xMajor ? adx : ady;  // number of pixels
    if (n == 0) return;
    const long long major0 = xMajor ? x1 : y1, smaj = xMajor ? sx : sy;
    const long long cmin = xMajor ? p.clip.x1 : p.clip.y1, cmax = xMajor ? p.clip.x2 : p.clip.y2;
    // Steps i with cmin <= major0 + i*smaj < cmax, within [0, n).
    long long lo, hi;
    if (smaj > 0) {
        lo = cmin - major0;
        hi = cmax - major0;
    } else {
        lo = major0 - cmax + 1;
        hi = major0 - cmin + 1;
    }
    lo = std::max(lo, 0ll);
    hi = std::min(hi, n);
    const long long minorLen = xMajor ? ady : adx, sminor = xMajor ? sy : sx;
    const long long minor0 = xMajor ? y1 : x1;
    for (long long i = lo; i < hi; ++i) {
        const long long major = major0 + i * smaj;
        const long long off = (2 * i * minorLen + n) / (2 * n);
        const long long minor = minor0 + sminor * off;
        if (xMajor)
            p.Pixel(major, minor);
        else
            p.Pixel(minor, major);
    }
}

struct Pt {
    long long x, y;
};

// Even-odd scanline fill sampling pixel centres. Row centres are never on
// a vertex (vertices are integers), so no edge needs a tie rule in y; in x
// a pixel is filled when left <= centre < right.
void FillPolygon(const Painter& p, const Pt (&pts)[4]) {
    constexpr int n = 4;
    long long ymin = pts[0].y, ymax = pts[0].y;
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, pts[i].y);
        ymax = std::max(ymax, pts[i].y);
    }
    const long long y0 = std::max<long long>(ymin, p.clip.y1);
    const long long y1 = std::min<long long>(ymax, p.clip.y2);
    for (long long py = y0; py < y1; ++py) {
        long long xs[n];
        int count = 0;
        for (int i = 0; i < n; ++i) {
            Pt a = pts[i], b = pts[(i + 1) % n];
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            if (py < a.y || py >= b.y) continue;
            // First pixel whose centre is at or right of the crossing:
            // ceil(crossing - 1/2), exactly, with 128-bit intermediates.
            const __int128 dy = b.y - a.y;
            const __int128 num =
                (__int128)2 * a.x * dy + (__int128)(2 * py + 1 - 2 * a.y) * (b.x - a.x) - dy;
            const __int128 den = 2 * dy;
            __int128 q = num / den;
            if (num % den != 0 && num > 0) ++q;  // ceil for positive values
            xs[count++] = (long long)q;
        }
        for (int k = 1; k < count; ++k) {  // a handful of crossings: insertion sort
            for (int j = k; j > 0 && xs[j - 1] > xs[j]; --j) std::swap(xs[j - 1], xs[j]);
        }
        for (int k = 0; k + 1 < count; k += 2) p.Span(xs[k], xs[k + 1], py);
    }
}

}  // namespace

int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fillFlag) {
    Painter p;
    if (!Setup(color, &p)) return 0;
    long long l = std::min(x1, x2), r = std::max(x1, x2);
    long long t = std::min(y1, y2), b = std::max(y1, y2);
    if (l == r || t == b) return 0;
    if (fillFlag) {
        if (TextShown()) {
            NoteCoverBox(std::max<long long>(l, p.clip.x1), std::max<long long>(t, p.clip.y1),
                         std::min<long long>(r, p.clip.x2), std::min<long long>(b, p.clip.y2));
        }
        for (long long y = std::max<long long>(t, p.clip.y1); y < std::min<long long>(b, p.clip.y2);
             ++y) {
            p.Span(l, r, y);
        }
        return 0;
    }
    // One pixel inside the box, each pixel once (blends must not double).
    p.Span(l, r, t);
    if (b - t > 1) p.Span(l, r, b - 1);
    for (long long y = std::max<long long>(t + 1, p.clip.y1);
         y < std::min<long long>(b - 1, p.clip.y2); ++y) {
        p.Pixel(l, y);
        if (r - l > 1) p.Pixel(r - 1, y);
    }
    return 0;
}

int DrawCircle(int x, int y, int r, unsigned int color, int fillFlag) {
    Painter p;
    if (r <= 0 || !Setup(color, &p)) return 0;
    const long long R = r;
    const long long yTop = std::max<long long>((long long)y - R, p.clip.y1);
    const long long yEnd = std::min<long long>((long long)y + R + 1, p.clip.y2);
    for (long long py = yTop; py < yEnd; ++py) {
        const long long dy = py - y;
        const long long hw = HalfWidth(R, dy);
        if (fillFlag) {
            p.Span(x - hw, x + hw + 1, py);
            continue;
        }
        // Ring: disc pixels with a 4-neighbour outside the disc.
        const long long m = std::min(HalfWidth(R, dy - 1), HalfWidth(R, dy + 1));
        const long long inner = std::min(m + 1, hw);
        if (inner <= 0) {
            p.Span(x - hw, x + hw + 1, py);
        } else {
            p.Span(x - hw, x - inner + 1, py);
            p.Span(x + inner, x + hw + 1, py);
        }
    }
    return 0;
}

int DrawLine(int x1, int y1, int x2, int y2, unsigned int color, int thickness) {
    Painter p;
    if (!Setup(color, &p)) return 0;
    // Thicker lines are parallel copies shifted along the minor axis.
    const long long t = std::max(1, std::min(thickness, 64));
    const bool xMajor = std::llabs((long long)x2 - x1) >= std::llabs((long long)y2 - y1);
    for (long long k = -(t / 2); k < t - t / 2; ++k) {
        if (xMajor)
            Line(p, x1, y1 + k, x2, y2 + k);
        else
            Line(p, x1 + k, y1, x2 + k, y2);
    }
    return 0;
}

int DrawQuadShape(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                  unsigned int color, int fillFlag) {
    Painter p;
    if (!Setup(color, &p)) return 0;
    const Pt pts[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    if (fillFlag) {
        FillPolygon(p, pts);
    } else {
        for (int i = 0; i < 4; ++i)
            Line(p, pts[i].x, pts[i].y, pts[(i + 1) % 4].x, pts[(i + 1) % 4].y);
    }
    return 0;
}

int DrawPixel(int x, int y, unsigned int color) {
    Painter p;
    if (!Setup(color, &p)) return 0;
    p.Pixel(x, y);
    return 0;
}
