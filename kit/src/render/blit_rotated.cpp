// Rotated and scaled graph draws by inverse mapping.
//
// For each target pixel centre the cell position is found with the inverse
// rotation and scale, then sampled nearest-neighbour. All per-pixel work is
// integer: the matrix is rounded to 1/65536 once, positions are kept in
// units of 1/131072 pixel, so results are exact and identical everywhere
// (cos 90 degrees rounds to exactly 0). The pixels covered in each row are
// solved for directly, as the cell is convex.
#include <algorithm>
#include <cmath>

#include "draw_setup.h"
#include "gather.h"
#include "kit/DxLib.h"
#include "text_ink.h"

using namespace kit::render;

namespace {

constexpr int kFracBits = 16;  // matrix precision
constexpr int kPosShift = 17;  // positions are doubled: pixel centres at +1/2

long long FloorDiv(long long a, long long b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// floor(num / div) for div > 0 while num moves by a fixed step each row:
// the quotient and remainder are carried along, so a row costs no division
// and gives exactly what dividing would.
class SteppedQuotient {
public:
    SteppedQuotient(long long num, long long div, long long step)
        : div_(div),
          q_(FloorDiv(num, div)),
          r_(num - q_ * div),
          dq_(FloorDiv(step, div)),
          dr_(step - dq_ * div) {}
    long long value() const { return q_; }
    void Next() {
        q_ += dq_;
        r_ += dr_;
        if (r_ >= div_) {
            r_ -= div_;
            ++q_;
        }
    }

private:
    long long div_, q_, r_, dq_, dr_;  // 0 <= r_, dr_ < div_
};

// The pixels i of a row for which loV <= a + i*b < hiV, where a moves by da
// from one row to the next and b is the same on every row.
class AxisLimits {
public:
    AxisLimits(long long a, long long b, long long loV, long long hiV, long long da)
        : a_(a),
          b_(b),
          loV_(loV),
          hiV_(hiV),
          da_(da),
          div_(b == 0 ? 1 : std::llabs(b)),
          fromLo_(a - loV, div_, da),
          fromHi_(a - hiV, div_, da) {}

    // Narrows [lo, hi) to this row's pixels.
    void Narrow(long long& lo, long long& hi) const {
        if (b_ == 0) {
            if (a_ < loV_ || a_ >= hiV_) hi = lo;
        } else if (b_ > 0) {
            // i >= ceil((loV - a) / b), i < ceil((hiV - a) / b)
            lo = std::max(lo, -fromLo_.value());
            hi = std::min(hi, -fromHi_.value());
        } else {
            // a - i|b| >= loV  <=>  i <= floor((a - loV) / |b|)
            // a - i|b| <  hiV  <=>  i >  floor((a - hiV) / |b|)
            hi = std::min(hi, fromLo_.value() + 1);
            lo = std::max(lo, fromHi_.value() + 1);
        }
    }

    void NextRow() {
        a_ += da_;
        fromLo_.Next();
        fromHi_.Next();
    }

private:
    long long a_, b_, loV_, hiV_, da_, div_;
    SteppedQuotient fromLo_, fromHi_;  // floor((a - loV) / |b|), floor((a - hiV) / |b|)
};

}  // namespace

int DrawRectGraphRotated(int x, int y, int srcX, int srcY, int width, int height, double scale,
                         double angle, int graph, int transFlag, int turnFlag) {
    GraphDraw d;
    if (!SetupGraphDraw(graph, transFlag, &d)) return FindGraph(graph) ? 0 : -1;
    if (!std::isfinite(scale) || !std::isfinite(angle) || std::fabs(scale) < 1.0 / 1024 ||
        std::fabs(scale) > 1024 || width <= 0 || height <= 0) {
        return 0;
    }
    if (TextShown())
        AddRotatedCover(d, x, y, srcX, srcY, width, height, scale, angle, turnFlag != 0);
    const Image& src = d.graph->img;
    const long long w = width, h = height;
    // Cell columns and rows that exist in the image.
    long long cLo = std::max(0ll, -(long long)srcX), cHi = std::min(w, (long long)src.w - srcX);
    const long long rLo = std::max(0ll, -(long long)srcY);
    const long long rHi = std::min(h, (long long)src.h - srcY);
    if (cLo >= cHi || rLo >= rHi) return 0;
    if (turnFlag) {  // column iu shows cell column w-1-iu
        const long long a = w - cHi, b = w - cLo;
        cLo = a;
        cHi = b;
    }

    const double c = std::cos(angle) / scale, s = std::sin(angle) / scale;
    const long long C = std::llround(c * (1 << kFracBits));
    const long long Sn = std::llround(s * (1 << kFracBits));

    // Screen bounding box of the cell, one pixel of slack; rows outside it
    // are skipped, and the exact span solve does the rest.
    const double hw = 0.5 * w * std::fabs(scale), hh = 0.5 * h * std::fabs(scale);
    const double ex = std::fabs(std::cos(angle)) * hw + std::fabs(std::sin(angle)) * hh;
    const double ey = std::fabs(std::sin(angle)) * hw + std::fabs(std::cos(angle)) * hh;
    const long long by0 = std::max<long long>(d.clip.y1, (long long)std::floor(y - ey) - 1);
    const long long by1 = std::min<long long>(d.clip.y2, (long long)std::ceil(y + ey) + 2);
    const long long bx0 = std::max<long long>(d.clip.x1, (long long)std::floor(x - ex) - 1);
    const long long bx1 = std::min<long long>(d.clip.x2, (long long)std::ceil(x + ex) + 2);
    if (bx0 >= bx1 || by0 >= by1) return 0;

    const long long uLo = cLo << kPosShift, uHi = cHi << kPosShift;
    const long long vLo = rLo << kPosShift, vHi = rHi << kPosShift;
    const long long du = 2 * C, dv = -2 * Sn;
    uint32_t* gathered = ScratchRow(int(bx1 - bx0));
    // Cell position (doubled, in 1/65536) of the pixel centre at bx0 on the
    // first row; one row down moves it by (2*Sn, 2*C).
    const long long ox = 2 * (bx0 - x) + 1, oy = 2 * (by0 - y) + 1;
    long long u0 = C * ox + Sn * oy + (w << kFracBits);
    long long v0 = -Sn * ox + C * oy + (h << kFracBits);
    AxisLimits uLimits(u0, du, uLo, uHi, 2 * Sn), vLimits(v0, dv, vLo, vHi, 2 * C);
    // Cell (iu, iv) is image pixel base + iv * stride + dir * iu.
    CellWalk walk;
    walk.px = src.px.data();
    walk.stride = src.w;
    walk.base = srcY * walk.stride + srcX + (turnFlag ? w - 1 : 0);
    walk.du = du;
    walk.dv = dv;
    walk.dir = turnFlag ? -1 : 1;
    walk.shift = kPosShift;
    const GatherFn gather = PickGather(uHi, vHi);
    for (long long py = by0; py < by1; ++py) {
        long long lo = 0, hi = bx1 - bx0;
        uLimits.Narrow(lo, hi);
        vLimits.Narrow(lo, hi);
        if (lo < hi) {
            const int n = int(hi - lo);
            walk.u = u0 + lo * du;
            walk.v = v0 + lo * dv;
            gather(gathered, n, walk);
            d.Row(d.dst->px.data() + py * d.dst->w + bx0 + lo, gathered, n);
        }
        u0 += 2 * Sn;
        v0 += 2 * C;
        uLimits.NextRow();
        vLimits.NextRow();
    }
    return 0;
}

int DrawRotaGraph(int x, int y, double scale, double angle, int graph, int transFlag,
                  int turnFlag) {
    const Graph* g = FindGraph(graph);
    if (!g) return -1;
    return DrawRectGraphRotated(x, y, 0, 0, g->img.w, g->img.h, scale, angle, graph, transFlag,
                                turnFlag);
}
