// Text placement for layout checks: the box of the pixels one text sets,
// and what is drawn over the frame's texts.
#include "text_ink.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "internal.h"
#include "kit/Headless.h"

namespace kit::render {
namespace {

struct Box {
    long long x0 = LLONG_MAX, y0 = LLONG_MAX, x1 = LLONG_MIN, y1 = LLONG_MIN;
    bool Empty() const { return x0 >= x1; }
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    void Add(long long x, long long y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x + 1);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y + 1);
    }
};

struct Ink {
    bool open = false;
    Box box;
    long long frame = -1;    // the frame `shown` belongs to
    std::vector<Box> shown;  // the texts this frame has logged
};

Ink gInk;

// The frame's texts, emptied when a new frame has begun.
std::vector<Box>& Shown() {
    const long long frame = KitCurrentFrame();
    if (gInk.frame != frame) {
        gInk.frame = frame;
        gInk.shown.clear();
    }
    return gInk.shown;
}

// Draws that hide what is under them: no blend, or alpha at full strength.
bool Opaque() {
    const State& st = S();
    return st.blendMode == KIT_BLEND_NONE ||
           (st.blendMode == KIT_BLEND_ALPHA && st.blendParam >= 255);
}

bool MeetsShown(const Box& b) {
    for (const Box& t : Shown()) {
        if (t.Meets(b)) return true;
    }
    return false;
}

}  // namespace

bool TextInkOpen() { return gInk.open; }

bool TextShown() { return !gInk.shown.empty(); }

void AddTextInk(const GraphDraw& d, long long x, long long y, int srcX, int srcY, long long w,
                long long c0, long long c1, long long r0, long long r1, bool turn) {
    if (!gInk.open) {
        if (!Opaque()) return;
        const Box cell{turn ? x + w - c1 : x + c0, y + r0, turn ? x + w - c0 : x + c1, y + r1};
        if (!MeetsShown(cell)) return;
    }
    Box box;
    const Image& src = d.graph->img;
    const uint32_t key = d.params.key;
    for (long long r = r0; r < r1; ++r) {
        const uint32_t* row = src.px.data() + (srcY + r) * src.w + srcX;
        for (long long c = c0; c < c1; ++c) {
            const uint32_t s = row[c];
            // What the span kernels leave out: the colour key and alpha 0.
            if (key != 0xFFFFFFFFu && ((s & 0x00FFFFFFu) == key || (s >> 24) == 0)) continue;
            box.Add(turn ? x + w - 1 - c : x + c, y + r);
        }
    }
    if (box.Empty()) return;
    if (gInk.open) {
        gInk.box.Add(box.x0, box.y0);
        gInk.box.Add(box.x1 - 1, box.y1 - 1);
    } else if (MeetsShown(box)) {
        LogTextCover(box.x0, box.y0, box.x1, box.y1,
                     d.graph->path.empty() ? "graph" : d.graph->path);
    }
}

void AddRotatedCover(const GraphDraw& d, int x, int y, int srcX, int srcY, int w, int h,
                     double scale, double angle, bool turn) {
    if (gInk.open || !Opaque()) return;
    const double reach = 0.75 * (w + h) * std::fabs(scale);  // past the cell's half diagonal
    const Box around{static_cast<long long>(x - reach), static_cast<long long>(y - reach),
                     static_cast<long long>(x + reach) + 1, static_cast<long long>(y + reach) + 1};
    if (!MeetsShown(around)) return;
    const Image& src = d.graph->img;
    const uint32_t key = d.params.key;
    const double c = std::cos(angle) * scale, s = std::sin(angle) * scale;
    Box box;
    for (int r = std::max(0, -srcY); r < h && srcY + r < src.h; ++r) {
        for (int col = std::max(0, -srcX); col < w && srcX + col < src.w; ++col) {
            const uint32_t px = src.px[size_t(srcY + r) * size_t(src.w) + size_t(srcX + col)];
            if (key != 0xFFFFFFFFu && ((px & 0x00FFFFFFu) == key || (px >> 24) == 0)) continue;
            // The pixel's centre from the cell's centre, mirrored, turned
            // clockwise on the screen.
            const double u = (turn ? w - 1 - col : col) + 0.5 - 0.5 * w, v = r + 0.5 - 0.5 * h;
            box.Add(static_cast<long long>(std::floor(x + u * c - v * s)),
                    static_cast<long long>(std::floor(y + u * s + v * c)));
        }
    }
    if (!box.Empty() && MeetsShown(box))
        LogTextCover(box.x0, box.y0, box.x1, box.y1,
                     d.graph->path.empty() ? "graph" : d.graph->path);
}

void NoteCoverBox(long long x0, long long y0, long long x1, long long y1) {
    const Box box{x0, y0, x1, y1};
    if (Opaque() && !box.Empty() && y0 < y1 && MeetsShown(box)) LogTextCover(x0, y0, x1, y1, "box");
}

}  // namespace kit::render

namespace kit {

void RenderTextOpen() { render::gInk.open = true; }

bool RenderTextClose(long long* x0, long long* y0, long long* x1, long long* y1) {
    const render::Box box = render::gInk.box;
    render::gInk.open = false;
    render::gInk.box = render::Box{};
    if (box.Empty()) return false;
    render::Shown().push_back(box);
    *x0 = box.x0;
    *y0 = box.y0;
    *x1 = box.x1;
    *y1 = box.y1;
    return true;
}

}  // namespace kit
