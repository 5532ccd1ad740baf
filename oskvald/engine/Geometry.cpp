/*
 * Overlap tests between hit boxes, each placed at a task's position plus an offset. A box is a
 * rectangle, a circle with its radius in hitWidth, or a segment with its direction in hitWidth and
 * hitHeight. The file also holds segment intersection and aiming. HitShapes picks the test from
 * the two shape codes and passes the boxes in the order each test expects. The rectangle-segment
 * test rests on IntersectLineRect and IntersectLines.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace oskvald {

namespace {
// Inclusive range test that accepts its bounds in either order.
bool Between(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }
}  // namespace

bool HitRectRect(const HitBox& a, const HitBox& b) {
    double al = a.x + a.hitX, at = a.y + a.hitY, ar = al + a.hitWidth, ab = at + a.hitHeight;
    double bl = b.x + b.hitX, bt = b.y + b.hitY, br = bl + b.hitWidth, bb = bt + b.hitHeight;
    // Strict comparisons: boxes that only share an edge do not hit, such as one at x 0 with width
    // 16 and one at x 16.
    return ar > bl && ab > bt && br > al && bb > at;
}

bool HitCircleCircle(const HitBox& a, const HitBox& b) {
    double r = a.hitWidth + b.hitWidth;
    double dx = (a.x + a.hitX) - (b.x + b.hitX), dy = (a.y + a.hitY) - (b.y + b.hitY);
    return r * r > dx * dx + dy * dy;
}

bool HitRectCircle(const HitBox& rect, const HitBox& circle) {
    double l = rect.x + rect.hitX, t = rect.y + rect.hitY;
    double r = l + rect.hitWidth, b = t + rect.hitHeight;
    double cx = circle.x + circle.hitX, cy = circle.y + circle.hitY, rad = circle.hitWidth;
    // The first two tests cover a centre lying within the rectangle's width or height while the
    // circle reaches over the other axis; the corner distances cover the remaining diagonal cases.
    if (l < cx && cx < r && cy - rad < b && cy + rad > t) return true;
    if (cx - rad < r && cx + rad > l && t < cy && cy < b) return true;
    const double corners[4][2] = {{l, t}, {r, b}, {r, t}, {l, b}};
    for (const auto& c : corners) {
        double dx = cx - c[0], dy = cy - c[1];
        if (dx * dx + dy * dy < rad * rad) return true;
    }
    return false;
}

bool HitCircleLine(const HitBox& circle, const HitBox& segment) {
    double px = segment.x + segment.hitX, py = segment.y + segment.hitY;
    double vx = segment.hitWidth, vy = segment.hitHeight;
    double cx = circle.x + circle.hitX, cy = circle.y + circle.hitY;
    double dx = cx - px, dy = cy - py;
    double dv = dx * vx + dy * vy;
    double dist2;
    // Both dot products are positive when the centre projects inside the segment, so the squared
    // perpendicular distance is used. E.g. segment (0,0)+(10,0) and a circle at (5,3) with radius
    // 3: dv 50, proj 5, dist2 34 - 25 = 9, which hits because touching counts.
    if (dv > 0 && ((px + vx - cx) * vx + (py + vy - cy) * vy) > 0) {
        double len = std::sqrt(static_cast<double>(segment.hitWidth * segment.hitWidth +
                                                   segment.hitHeight * segment.hitHeight));
        double proj = dv / len;
        dist2 = dx * dx + dy * dy - proj * proj;
    } else if (dv > 0) {
        double ex = px + vx - cx, ey = py + vy - cy;
        dist2 = ex * ex + ey * ey;
    } else {
        dist2 = dx * dx + dy * dy;
    }
    double r = circle.hitWidth;
    return dist2 <= r * r;
}

bool IntersectLines(double out[2], double x1, double y1, double x2, double y2, double x3,
                    double y3, double x4, double y4) {
    bool v1 = (x1 == x2), v2 = (x3 == x4);
    // Two vertical segments never report an intersection, even when they overlap.
    if (v1 && v2) return false;
    if (v1) {
        double m2 = (y3 - y4) / (x3 - x4), b2 = y3 - m2 * x3;
        out[0] = x1;
        out[1] = m2 * x1 + b2;
        // out is filled even when the point lies off the segments.
        return Between(out[1], y1, y2) && Between(x1, x3, x4);
    }
    double m1 = (y1 - y2) / (x1 - x2), b1 = y1 - m1 * x1;
    if (v2) {
        out[0] = x3;
        out[1] = m1 * x3 + b1;
        return Between(out[1], y3, y4) && Between(x3, x1, x2);
    }
    double m2 = (y3 - y4) / (x3 - x4), b2 = y3 - m2 * x3;
    // Parallel lines report no hit and leave out unwritten.
    if (m1 == m2) return false;
    // E.g. (0,0)-(10,10) with (0,10)-(10,0): m1 1, b1 0, m2 -1, b2 10, giving (5, 5).
    out[0] = (b2 - b1) / (m1 - m2);
    out[1] = (b2 - b1) * m1 / (m1 - m2) + b1;
    // Neither segment is vertical here, so checking x alone places the point on both.
    return Between(out[0], x1, x2) && Between(out[0], x3, x4);
}

bool IntersectLineRect(int left, int top, int right, int bottom, double x1, double y1,
                       double x2, double y2) {
    // A start point inside the rectangle hits even when the segment crosses no edge.
    if (left <= x1 && x1 <= right && top <= y1 && y1 <= bottom) return true;
    double p[2];
    return IntersectLines(p, x1, y1, x2, y2, left, top, left, bottom) ||
           IntersectLines(p, x1, y1, x2, y2, right, top, right, bottom) ||
           IntersectLines(p, x1, y1, x2, y2, left, top, right, top) ||
           IntersectLines(p, x1, y1, x2, y2, left, bottom, right, bottom);
}

bool HitRectLine(const HitBox& rect, const HitBox& segment) {
    // The rectangle's position is truncated to int before the offsets are added.
    int left = static_cast<int>(rect.x) + rect.hitX, top = static_cast<int>(rect.y) + rect.hitY;
    double sx = segment.x + segment.hitX, sy = segment.y + segment.hitY;
    return IntersectLineRect(left, top, left + rect.hitWidth, top + rect.hitHeight, sx, sy,
                             sx + segment.hitWidth, sy + segment.hitHeight);
}

bool HitShapes(const HitBox& a, const HitBox& b) {
    // Shape 8 is passed as a circle, 4 as a rectangle and 2 as a segment; any other code never
    // hits.
    switch (b.shape) {
    case 8:
        if (a.shape == 2) return HitCircleLine(b, a);
        if (a.shape == 4) return HitRectCircle(a, b);
        if (a.shape == 8) return HitCircleCircle(b, a);
        return false;
    case 4:
        if (a.shape == 2) return HitRectLine(b, a);
        if (a.shape == 4) return HitRectRect(a, b);
        if (a.shape == 8) return HitRectCircle(b, a);
        return false;
    case 2:
        if (a.shape == 4) return HitRectLine(a, b);
        if (a.shape == 8) return HitCircleLine(a, b);
        return false;
    default:
        return false;
    }
}

void GetAimVector(double out[2], double x1, double y1, double x2, double y2, double speed) {
    // Avoids dividing by a zero distance below.
    if (x1 == x2 && y1 == y2) {
        out[0] = 0.0;
        out[1] = speed;
        return;
    }
    double dx = x2 - x1, dy = y2 - y1;
    double d = std::sqrt(dx * dx + dy * dy);
    // E.g. from (0,0) to (3,4) at speed 2: d is 5, giving (1.2, 1.6).
    out[0] = speed * dx / d;
    out[1] = speed * dy / d;
}

}  // namespace oskvald
