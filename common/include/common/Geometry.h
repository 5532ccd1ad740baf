// Collision shapes and the small vector helpers that tasks use for aiming,
// rotation and colour effects. Coordinates are map pixels (y grows
// downward), angles are radians; a positive angle turns clockwise on screen.
#pragma once

#include <cstdint>

// The code the games share. The namespace is inline so that each game's
// code finds these names unqualified, as it finds the kit's; a game's own
// name of the same spelling takes precedence inside its namespace.
inline namespace common {

// Hit-shape kinds a task can carry; any other value never hits.
constexpr int kHitSegment = 2;
constexpr int kHitRect = 4;
constexpr int kHitCircle = 8;

// The hit fields of a task. Rectangle: (x + hitX, y + hitY), hitWidth x
// hitHeight. Circle: centre (x + hitX, y + hitY), radius hitWidth. Segment:
// from (x + hitX, y + hitY) by the vector (hitWidth, hitHeight).
struct HitShape {
    double x = 0.0, y = 0.0;
    int hitShape = 0;
    int32_t hitX = 0, hitY = 0, hitWidth = 0, hitHeight = 0;
};

// Any object with the task hit fields (both games' task classes) can be
// tested; the game code never needs to build a HitShape itself.
template <class T>
HitShape ShapeOf(const T& t) {
    HitShape s;
    s.x = t.x;
    s.y = t.y;
    s.hitShape = t.hitShape;
    s.hitX = t.hitX;
    s.hitY = t.hitY;
    s.hitWidth = t.hitWidth;
    s.hitHeight = t.hitHeight;
    return s;
}
inline HitShape ShapeOf(const HitShape& s) { return s; }
template <class T>
HitShape ShapeOf(const T* t) {
    return ShapeOf(*t);
}

// Pair tests; they change nothing.
bool HitRectRect(const HitShape& a, const HitShape& b);
bool HitCircleCircle(const HitShape& a, const HitShape& b);
bool HitRectCircle(const HitShape& rect, const HitShape& circle);
bool HitCircleLine(const HitShape& circle, const HitShape& segment);
bool HitRectLine(const HitShape& rect, const HitShape& segment);

template <class A, class B>
bool HitRectRect(const A& a, const B& b) {
    return HitRectRect(ShapeOf(a), ShapeOf(b));
}
template <class A, class B>
bool HitCircleCircle(const A& a, const B& b) {
    return HitCircleCircle(ShapeOf(a), ShapeOf(b));
}
template <class A, class B>
bool HitRectCircle(const A& a, const B& b) {
    return HitRectCircle(ShapeOf(a), ShapeOf(b));
}
template <class A, class B>
bool HitCircleLine(const A& a, const B& b) {
    return HitCircleLine(ShapeOf(a), ShapeOf(b));
}
template <class A, class B>
bool HitRectLine(const A& a, const B& b) {
    return HitRectLine(ShapeOf(a), ShapeOf(b));
}

// Whether the shapes of a and b touch, chosen by their two kinds; changes
// nothing (the report-only test of a game whose hits take no life).
bool ShapesHit(const HitShape& a, const HitShape& b);

// The main loop's collision test: on a hit both lose one life.
template <class A, class B>
bool HitTest(A& a, B& b) {
    if (!ShapesHit(ShapeOf(a), ShapeOf(b))) return false;
    b.life -= 1;
    a.life -= 1;
    return true;
}
// Pointer form; a missing task never hits.
template <class A, class B>
bool HitTest(A* a, B* b) {
    if (a == nullptr || b == nullptr) return false;
    return HitTest(*a, *b);
}

// Whether segment (x1, y1)-(x2, y2) meets segment (x3, y3)-(x4, y4). Writes
// the meeting point of the two lines to out[0], out[1] whenever one is
// computed (also when it lies outside a segment).
bool IntersectLines(double* out, double x1, double y1, double x2, double y2, double x3, double y3,
                    double x4, double y4);

// Whether the segment touches the closed box.
bool IntersectLineRect(int32_t left, int32_t top, int32_t right, int32_t bottom, double x1,
                       double y1, double x2, double y2);

// Velocity of length speed from (x1, y1) toward (x2, y2); straight down
// (0, speed) when the points are equal.
void GetAimVector(double* out, double x1, double y1, double x2, double y2, double speed);

// Signed angle from vector a to vector b in -pi..pi; 4.0 when either vector
// is (0, 0).
constexpr double kNoAngle = 4.0;
double GetVectorAngle(double ax, double ay, double bx, double by);

// (px, py) rotated by angle about (cx, cy).
void RotatePoint(double* out, double px, double py, double cx, double cy, double angle);

// Colour of hue counter (degrees, 0 red, 120 green, 240 blue); rgb, when not
// null, receives the three components. A negative counter gives white.
unsigned int GetRainbowColor(int32_t counter, int32_t* rgb);

// Truncation toward zero into the int range (out-of-range values clamp
// instead of being undefined).
int32_t TruncToInt(double v);

}  // namespace common
