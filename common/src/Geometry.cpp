/*
 * Implements the hit tests and vector helpers declared in Geometry.h. Each pair test places a
 * shape at its task position plus its hit offset: a rectangle becomes a Box of edges, a circle a
 * centre with radius hitWidth, a segment a start point with a vector. ShapesHit picks one pair
 * test from the two kinds and orders the arguments as that test expects. HitRectLine snaps the box
 * to whole pixels and passes it to IntersectLineRect, which runs IntersectLines on the four edges.
 * GetRainbowColor hands its channels to the kit's GetColor; the rest is plain arithmetic.
 */
#include "common/Geometry.h"

#include <algorithm>
#include <cmath>

#include "kit/DxLib.h"

inline namespace common {

namespace {

// Edges of a rectangle shape in map pixels; right and bottom are left and top plus the size.
struct Box {
    double left, top, right, bottom;
};

Box BoxOf(const HitShape& r) {
    Box b;
    b.left = r.x + r.hitX;
    b.top = r.y + r.hitY;
    b.right = b.left + r.hitWidth;
    b.bottom = b.top + r.hitHeight;
    return b;
}

double Sq(double v) { return v * v; }

// v lies in the closed range between the two ends, whichever is smaller.
bool Between(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

}  // namespace

int32_t TruncToInt(double v) {
    // NaN is the only value unequal to itself, and it maps to 0.
    if (!(v == v)) return 0;
    // Both limits are exact in a double; for example, 3e9 clamps to INT32_MAX.
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

bool HitRectRect(const HitShape& a, const HitShape& b) {
    const Box p = BoxOf(a), q = BoxOf(b);
    // The comparisons are strict, so boxes that only share an edge do not hit: a right edge of 10
    // against a left edge of 10 fails 10 > 10.
    return p.right > q.left && p.bottom > q.top && q.right > p.left && q.bottom > p.top;
}

bool HitCircleCircle(const HitShape& a, const HitShape& b) {
    // The radii are summed in double, so two large int32 radii cannot overflow.
    const double r = static_cast<double>(a.hitWidth) + b.hitWidth;
    const double dx = (b.x + b.hitX) - (a.x + a.hitX);
    const double dy = (b.y + b.hitY) - (a.y + a.hitY);
    // Squared lengths are compared, so no sqrt is needed; circles that exactly touch do not hit.
    return r * r > dx * dx + dy * dy;
}

bool HitRectCircle(const HitShape& rect, const HitShape& circle) {
    const Box b = BoxOf(rect);
    const double cx = circle.x + circle.hitX;
    const double cy = circle.y + circle.hitY;
    const double r = circle.hitWidth;
    // The centre lies inside the box's x span and the circle reaches past its top or bottom edge,
    // or the same with the axes swapped; a centre inside the box passes both tests.
    if (b.left < cx && cx < b.right && cy - r < b.bottom && cy + r > b.top) return true;
    if (cx - r < b.right && cx + r > b.left && b.top < cy && cy < b.bottom) return true;
    const double rr = r * r;
    // Otherwise only a box corner strictly inside the circle can still make a hit.
    const double corners[4][2] = {
        {b.left, b.top}, {b.right, b.bottom}, {b.right, b.top}, {b.left, b.bottom}};
    for (const auto& c : corners) {
        if (Sq(c[0] - cx) + Sq(c[1] - cy) < rr) return true;
    }
    return false;
}

bool HitCircleLine(const HitShape& circle, const HitShape& segment) {
    const double cx = circle.x + circle.hitX;
    const double cy = circle.y + circle.hitY;
    const double r = circle.hitWidth;
    const double px = segment.x + segment.hitX;
    const double py = segment.y + segment.hitY;
    const double vx = segment.hitWidth;
    const double vy = segment.hitHeight;
    const double dx = cx - px, dy = cy - py;
    // dv is the centre offset projected on the segment vector; a value of zero or less means the
    // nearest point is the start. A zero-length segment also lands there, so the division at the
    // sqrt is never reached with len 0.
    const double dv = dx * vx + dy * vy;
    double dist2;
    if (dv > 0.0) {
        const double ex = px + vx - cx, ey = py + vy - cy;
        // A positive value means the centre projects before the end, and the nearest point is on
        // the line; otherwise it is the end point.
        if (ex * vx + ey * vy > 0.0) {
            // Between the ends: distance to the line.
            const double len = std::sqrt(vx * vx + vy * vy);
            // Squared offset minus squared projection. Segment (0,0) by (10,0) with centre (5,3):
            // dv = 50, len = 10, dist2 = 25 + 9 - 25 = 9, so radius 3 hits, since the test is
            // inclusive.
            dist2 = dx * dx + dy * dy - Sq(dv / len);
        } else {
            dist2 = ex * ex + ey * ey;
        }
    } else {
        dist2 = dx * dx + dy * dy;
    }
    return dist2 <= r * r;
}

bool HitRectLine(const HitShape& rect, const HitShape& segment) {
    // The box stands on whole pixels; the segment keeps its fractions.
    const int64_t left = static_cast<int64_t>(TruncToInt(rect.x)) + rect.hitX;
    const int64_t top = static_cast<int64_t>(TruncToInt(rect.y)) + rect.hitY;
    const int64_t right = left + rect.hitWidth;
    const int64_t bottom = top + rect.hitHeight;
    // Adding the offsets and sizes can leave the int32 range, so each edge is clamped before
    // narrowing.
    auto clamp32 = [](int64_t v) {
        return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
    };
    const double x1 = segment.x + segment.hitX;
    const double y1 = segment.y + segment.hitY;
    return IntersectLineRect(clamp32(left), clamp32(top), clamp32(right), clamp32(bottom), x1, y1,
                             x1 + segment.hitWidth, y1 + segment.hitHeight);
}

bool ShapesHit(const HitShape& a, const HitShape& b) {
    // b's kind picks the row, a's kind the column.
    switch (b.hitShape) {
        case kHitCircle:
            switch (a.hitShape) {
                // HitCircleLine takes the circle first, so b goes first here.
                case kHitSegment: return HitCircleLine(b, a);
                case kHitRect: return HitRectCircle(a, b);
                case kHitCircle: return HitCircleCircle(b, a);
                default: return false;
            }
        case kHitRect:
            switch (a.hitShape) {
                case kHitSegment: return HitRectLine(b, a);
                case kHitRect: return HitRectRect(a, b);
                case kHitCircle: return HitRectCircle(b, a);
                default: return false;
            }
        case kHitSegment:
            switch (a.hitShape) {
                case kHitRect: return HitRectLine(a, b);
                case kHitCircle: return HitCircleLine(a, b);
                default: return false;  // two segments never hit
            }
        // An unknown kind for b never hits.
        default: return false;
    }
}

bool IntersectLines(double* out, double x1, double y1, double x2, double y2, double x3, double y3,
                    double x4, double y4) {
    // Vertical segments are handled apart because their slope would divide by zero; two vertical
    // segments return false.
    const bool firstVertical = x1 == x2;
    const bool secondVertical = x3 == x4;
    if (firstVertical && secondVertical) return false;
    if (firstVertical) {
        const double m2 = (y3 - y4) / (x3 - x4);
        const double b2 = y3 - m2 * x3;
        const double py = m2 * x1 + b2;
        out[0] = x1;
        out[1] = py;
        // The point must lie within the first segment's y span, and its x within the second
        // segment's x span.
        return Between(py, y1, y2) && Between(x1, x3, x4);
    }
    const double m1 = (y1 - y2) / (x1 - x2);
    const double b1 = y1 - m1 * x1;
    if (secondVertical) {
        const double py = m1 * x3 + b1;
        out[0] = x3;
        out[1] = py;
        return Between(py, y3, y4) && Between(x3, x1, x2);
    }
    const double m2 = (y3 - y4) / (x3 - x4);
    const double b2 = y3 - m2 * x3;
    // Equal slopes return false and leave out unwritten.
    if (m1 == m2) return false;
    const double px = (b2 - b1) / (m1 - m2);
    out[0] = px;
    // This is the first line's equation evaluated at px. Checking x alone suffices because neither
    // segment is vertical here.
    out[1] = (b2 - b1) * m1 / (m1 - m2) + b1;
    return Between(px, x1, x2) && Between(px, x3, x4);
}

bool IntersectLineRect(int32_t left, int32_t top, int32_t right, int32_t bottom, double x1,
                       double y1, double x2, double y2) {
    // A start point inside the closed box counts, so a segment lying wholly inside hits even
    // though it crosses no edge.
    if (left <= x1 && x1 <= right && top <= y1 && y1 <= bottom) return true;
    double p[2];
    return IntersectLines(p, x1, y1, x2, y2, left, top, left, bottom) ||
           IntersectLines(p, x1, y1, x2, y2, right, top, right, bottom) ||
           IntersectLines(p, x1, y1, x2, y2, left, top, right, top) ||
           IntersectLines(p, x1, y1, x2, y2, left, bottom, right, bottom);
}

void GetAimVector(double* out, double x1, double y1, double x2, double y2, double speed) {
    // Equal points give the default and avoid dividing by a zero length d.
    if (x1 == x2 && y1 == y2) {
        out[0] = 0.0;
        out[1] = speed;
        return;
    }
    const double dx = x2 - x1, dy = y2 - y1;
    const double d = std::sqrt(dx * dx + dy * dy);
    // From (0,0) toward (3,4) at speed 10: d = 5, giving (6, 8).
    out[0] = speed * dx / d;
    out[1] = speed * dy / d;
}

double GetVectorAngle(double ax, double ay, double bx, double by) {
    if ((ax == 0.0 && ay == 0.0) || (bx == 0.0 && by == 0.0)) return kNoAngle;
    double c = (ax * bx + ay * by) / (std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by));
    // Rounding can push nearly parallel vectors just past +-1, where acos
    // gives NaN; a NaN angle would poison every position derived from it.
    c = std::max(-1.0, std::min(1.0, c));
    const double angle = std::acos(c);
    // The sign of the cross product chooses the direction. For a = (1,0) and b = (0,1), the cross
    // product is 1 and the result is +pi/2, a clockwise turn on screen with y down.
    return ax * by - ay * bx < 0.0 ? -angle : angle;
}

void RotatePoint(double* out, double px, double py, double cx, double cy, double angle) {
    const double dx = px - cx, dy = py - cy;
    const double c = std::cos(angle), s = std::sin(angle);
    // The rotation matrix: (1,0) about the origin by pi/2 gives (0,1).
    out[0] = cx + dx * c - dy * s;
    out[1] = cy + dx * s + dy * c;
}

unsigned int GetRainbowColor(int32_t counter, int32_t* rgb) {
    const int h = counter % 360;  // keeps the counter's sign
    const double step = 4.25;     // 255 over 60 degrees
    // A negative hue falls in no range below and stays white.
    double r = 255.0, g = 255.0, b = 255.0;
    // Each channel is piecewise over six 60-degree sectors. At h = 90, r = 255 - 4.25 * 30 =
    // 127.5, while g is 255 and b is 0.
    if (h >= 0 && h <= 59)
        r = 255.0;
    else if (h >= 60 && h <= 119)
        r = 255.0 - step * (h - 60);
    else if (h >= 120 && h <= 239)
        r = 0.0;
    else if (h >= 240 && h <= 299)
        r = step * (h - 240);
    else if (h >= 300 && h <= 359)
        r = 255.0;

    if (h >= 0 && h <= 59)
        g = step * h;
    else if (h >= 60 && h <= 179)
        g = 255.0;
    else if (h >= 180 && h <= 239)
        g = 255.0 - step * (h - 180);
    else if (h >= 240 && h <= 359)
        g = 0.0;

    if (h >= 0 && h <= 119)
        b = 0.0;
    else if (h >= 120 && h <= 179)
        b = step * (h - 120);
    else if (h >= 180 && h <= 299)
        b = 255.0;
    else if (h >= 300 && h <= 359)
        b = 255.0 - step * (h - 300);

    // The cast truncates toward zero, so 127.5 becomes 127.
    const int32_t ri = static_cast<int32_t>(r);
    const int32_t gi = static_cast<int32_t>(g);
    const int32_t bi = static_cast<int32_t>(b);
    if (rgb != nullptr) {
        rgb[0] = ri;
        rgb[1] = gi;
        rgb[2] = bi;
    }
    // The kit packs the three components into its colour value.
    return GetColor(ri, gi, bi);
}

}  // namespace common
