// Collision shapes and vector helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "common/Geometry.h"

#include "test_math.h"

namespace {

using test_common::kPi;

// Builds a box whose width and height extend right and down from x, y, so a 10-wide box at x 0 and
// one at x 10 share an edge without overlapping.
HitShape Rect(double x, double y, int w, int h) {
    HitShape s;
    s.x = x;
    s.y = y;
    s.hitShape = kHitRect;
    s.hitWidth = w;
    s.hitHeight = h;
    return s;
}
// hitWidth holds the radius here; two radius-5 circles 10 apart do not hit, so a hit needs the
// distance strictly below the sum of the radii.
HitShape Circle(double cx, double cy, int r) {
    HitShape s;
    s.x = cx;
    s.y = cy;
    s.hitShape = kHitCircle;
    s.hitWidth = r;
    return s;
}
// hitWidth and hitHeight hold the vector from the start to the end point, so Segment(0, 10, 20, 0)
// runs from (0, 10) to (20, 10).
HitShape Segment(double x, double y, int vx, int vy) {
    HitShape s;
    s.x = x;
    s.y = y;
    s.hitShape = kHitSegment;
    s.hitWidth = vx;
    s.hitHeight = vy;
    return s;
}

// `what` labels a failure and `hit` is the expected answer for the pair in either order.
struct PairCase {
    const char* what;
    HitShape a, b;
    bool hit;
};

TEST(GeometryTest, ShapePairsByDispatch) {
    // A circle touches a segment at a distance equal to its radius: centre (5, 5) with radius 5
    // reaches the line y 10. The end point counts too: (23, 10) is 3 past it, within radius 4,
    // while (25, 10) is 5 past it.
    const PairCase cases[] = {
        {"boxes touching at an edge", Rect(0, 0, 10, 10), Rect(10, 0, 10, 10), false},
        {"boxes overlapping by half a pixel", Rect(0, 0, 10, 10), Rect(9.5, 0, 10, 10), true},
        {"boxes touching at a corner", Rect(0, 0, 10, 10), Rect(10, 10, 5, 5), false},
        {"circles exactly 10 apart", Circle(0, 0, 5), Circle(10, 0, 5), false},
        {"circles 9.9 apart", Circle(0, 0, 5), Circle(9.9, 0, 5), true},
        {"circle touching a segment at its radius", Circle(5, 5, 5), Segment(0, 10, 20, 0), true},
        {"circle just off a segment", Circle(5, 4.9, 5), Segment(0, 10, 20, 0), false},
        {"circle near the segment's end point", Circle(23, 10, 4), Segment(0, 10, 20, 0), true},
        {"circle beyond the segment's end", Circle(25, 10, 4), Segment(0, 10, 20, 0), false},
        {"circle behind the segment's start", Circle(-3, 10, 4), Segment(0, 10, 20, 0), true},
        {"crossing segments never hit", Segment(0, 0, 10, 10), Segment(0, 10, 10, -10), false},
        {"segment starting on a box edge", Rect(0, 0, 10, 10), Segment(10, 5, 10, 0), true},
        {"segment crossing a box", Rect(0, 0, 10, 10), Segment(-5, 5, 20, 0), true},
        {"segment passing a box", Rect(0, 0, 10, 10), Segment(-5, 12, 20, 0), false},
        // The box of a segment test stands on whole pixels: x 9.9 puts its
        // left edge at 9.
        {"truncated box catches a segment at 9.2", Rect(9.9, 0, 10, 10), Segment(9.2, 5, 0, 1),
         true},
        {"circle centre inside a box's width", Rect(0, 0, 10, 10), Circle(5, 13, 4), true},
        {"circle centre inside a box's height", Rect(0, 0, 10, 10), Circle(-3, 5, 4), true},
        {"circle near a box corner", Rect(0, 0, 10, 10), Circle(12, 12, 3), true},
        {"circle off a box corner", Rect(0, 0, 10, 10), Circle(13, 13, 4), false},
    };
    // Each pair is also tried swapped, so the dispatch must answer the same whichever shape comes
    // first.
    for (const PairCase& c : cases) {
        EXPECT_EQ(ShapesHit(c.a, c.b), c.hit) << c.what;
        EXPECT_EQ(ShapesHit(c.b, c.a), c.hit) << c.what << " (swapped)";
    }
    // Shape code 3 is none of the three kinds, and ShapesHit gives false whichever side it is on.
    HitShape odd = Rect(0, 0, 10, 10);
    odd.hitShape = 3;
    EXPECT_FALSE(ShapesHit(odd, Rect(0, 0, 10, 10)));
    EXPECT_FALSE(ShapesHit(Circle(0, 0, 5), odd));
}

// Stands in for a task: only the hit fields and life.
struct FakeTask {
    // HitTest and HitRectRect read these fields by name; hitX and hitY shift the shape from x, y.
    double x = 0, y = 0;
    int8_t hitShape = kHitRect;
    int32_t hitX = 0, hitY = 0, hitWidth = 10, hitHeight = 10;
    int32_t life = 1;
};

// b is a radius-3 circle shifted 2 to the right of x 5, inside a's box, so the hit lowers a from 3
// to 2 and b from 1 to 0. At x 100 it misses and no life changes, and a null task gives false.
TEST(GeometryTest, HitTestTakesOneLifeFromBothOnlyOnAHit) {
    FakeTask a, b;
    b.x = 5;
    b.hitShape = kHitCircle;
    b.hitX = 2;
    b.hitWidth = 3;
    a.life = 3;
    EXPECT_TRUE(HitTest(a, b));
    EXPECT_EQ(a.life, 2);
    EXPECT_EQ(b.life, 0);
    b.x = 100;
    EXPECT_FALSE(HitTest(&a, &b));
    EXPECT_EQ(a.life, 2);
    EXPECT_EQ(b.life, 0);
    FakeTask* none = nullptr;
    EXPECT_FALSE(HitTest(&a, none));
}

// a's box covers x 0 to 10 and b's covers 30 to 40; hitX 25 moves a to 25 to 35, overlapping b.
TEST(GeometryTest, HitOffsetsMoveTheShape) {
    FakeTask a, b;
    b.x = 30;
    EXPECT_FALSE(HitRectRect(a, b));
    a.hitX = 25;
    EXPECT_TRUE(HitRectRect(a, b));
}

// The diagonals of the 10 by 10 square meet at (5, 5) inside both segments, so the call returns
// true and writes the point.
TEST(GeometryTest, IntersectLinesCases) {
    double p[2] = {0, 0};
    EXPECT_TRUE(IntersectLines(p, 0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_DOUBLE_EQ(p[0], 5.0);
    EXPECT_DOUBLE_EQ(p[1], 5.0);
    EXPECT_FALSE(IntersectLines(p, 0, 0, 10, 0, 0, 5, 10, 5));  // parallel
    EXPECT_FALSE(IntersectLines(p, 0, 0, 0, 10, 5, 0, 5, 10));  // both vertical
    // First vertical.
    EXPECT_TRUE(IntersectLines(p, 3, 0, 3, 10, 0, 4, 10, 4));
    EXPECT_DOUBLE_EQ(p[0], 3.0);
    EXPECT_DOUBLE_EQ(p[1], 4.0);
    // Second vertical, meeting point outside the first segment: the point
    // is still written.
    p[0] = p[1] = -1;
    // The vertical line x 3 meets y 4 at (3, 4), past the first segment's end at x 2, so the call
    // returns false.
    EXPECT_FALSE(IntersectLines(p, 0, 4, 2, 4, 3, 0, 3, 10));
    EXPECT_DOUBLE_EQ(p[0], 3.0);
    EXPECT_DOUBLE_EQ(p[1], 4.0);
    // Lines meet beyond the end of one segment.
    EXPECT_FALSE(IntersectLines(p, 0, 0, 4, 4, 0, 10, 10, 0));
    // The box spans 0 to 10; the vertical line x 11 lies just outside it.
    EXPECT_TRUE(IntersectLineRect(0, 0, 10, 10, 5, 5, 50, 50));  // first end inside
    EXPECT_TRUE(IntersectLineRect(0, 0, 10, 10, 5, -5, 5, 20));  // through top and bottom
    EXPECT_FALSE(IntersectLineRect(0, 0, 10, 10, 11, -5, 11, 20));
}

TEST(GeometryTest, AimAngleAndRotation) {
    double v[2];
    // With no distance to aim along, the vector points straight down at the full speed.
    GetAimVector(v, 5, 5, 5, 5, 3);
    EXPECT_DOUBLE_EQ(v[0], 0.0);
    EXPECT_DOUBLE_EQ(v[1], 3.0);
    // The offset (3, 4) has length 5, and scaling it to speed 10 gives (6, 8).
    GetAimVector(v, 1, 1, 4, 5, 10);
    EXPECT_DOUBLE_EQ(v[0], 6.0);
    EXPECT_DOUBLE_EQ(v[1], 8.0);

    // Turning from up to right gives +π/2, so a clockwise turn on screen is positive.
    EXPECT_NEAR(GetVectorAngle(0, -1000, 1000, 0), kPi / 2, 1e-12);
    EXPECT_NEAR(GetVectorAngle(0, -1000, -1000, 0), -kPi / 2, 1e-12);
    EXPECT_NEAR(std::fabs(GetVectorAngle(1, 0, -1, 0)), kPi, 1e-12);
    // A zero-length vector on either side yields 4, outside the range -π to π of real angles.
    EXPECT_DOUBLE_EQ(GetVectorAngle(0, 0, 1, 0), 4.0);
    EXPECT_DOUBLE_EQ(GetVectorAngle(1, 0, 0, 0), 4.0);
    // Equal or parallel vectors can round the cosine past 1; the angle is
    // still a number (0), never NaN.
    for (double k = 0.1; k < 40; k *= 1.37) {
        const double a = GetVectorAngle(0.1 * k, 0.7 * k, 0.2 * k, 1.4 * k);
        EXPECT_FALSE(std::isnan(a)) << k;
        EXPECT_NEAR(a, 0.0, 1e-6);
        const double b = GetVectorAngle(0.3 * k, -0.7, -0.6 * k, 1.4);
        EXPECT_FALSE(std::isnan(b)) << k;
    }

    // The point (10, 0) turned by π/2 about the origin lands on (0, 10).
    RotatePoint(v, 10, 0, 0, 0, kPi / 2);  // right turns to down (clockwise)
    EXPECT_NEAR(v[0], 0.0, 1e-12);
    EXPECT_NEAR(v[1], 10.0, 1e-12);
    // The offset (2, 0) from the centre (5, 5) turned by -π/2 becomes (0, -2), so the point lands
    // on (5, 3).
    RotatePoint(v, 7, 5, 5, 5, -kPi / 2);
    EXPECT_NEAR(v[0], 5.0, 1e-12);
    EXPECT_NEAR(v[1], 3.0, 1e-12);
}

TEST(GeometryTest, RainbowHues) {
    struct Case {
        int counter, r, g, b;
    };
    // Hues run over 360 steps, truncating: 30 gives 255 × 30 / 60 = 127 green, 359 gives 4 blue,
    // and 420 wraps to 60. The counters -1 and -200 give white, while -360 gives red as 0 does.
    const Case cases[] = {
        {0, 255, 0, 0},    {30, 255, 127, 0},  {60, 255, 255, 0},   {90, 127, 255, 0},
        {120, 0, 255, 0},  {150, 0, 255, 127}, {180, 0, 255, 255},  {210, 0, 127, 255},
        {240, 0, 0, 255},  {270, 127, 0, 255}, {300, 255, 0, 255},  {330, 255, 0, 127},
        {359, 255, 0, 4},  {420, 255, 255, 0}, {-1, 255, 255, 255}, {-200, 255, 255, 255},
        {-360, 255, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t rgb[3] = {-1, -1, -1};
        const unsigned int colour = GetRainbowColor(c.counter, rgb);
        EXPECT_EQ(rgb[0], c.r) << c.counter;
        EXPECT_EQ(rgb[1], c.g) << c.counter;
        EXPECT_EQ(rgb[2], c.b) << c.counter;
        // The returned colour packs the three channels as 0xRRGGBB.
        EXPECT_EQ(colour, static_cast<unsigned int>(c.r << 16 | c.g << 8 | c.b)) << c.counter;
    }
    // A null channel array still yields the packed colour.
    EXPECT_EQ(GetRainbowColor(60, nullptr), 0xFFFF00u);
}

}  // namespace
