// Shape tests on hit boxes and the aim vector. The tests take a plain view
// of a task's hit fields so that they stay independent of the task layout.
#pragma once

#include <cstdint>

namespace oskvald {

struct HitBox {
    double x, y;
    int shape;
    int hitX, hitY, hitWidth, hitHeight;
};

bool HitRectRect(const HitBox& a, const HitBox& b);
bool HitCircleCircle(const HitBox& a, const HitBox& b);
bool HitRectCircle(const HitBox& rect, const HitBox& circle);
bool HitCircleLine(const HitBox& circle, const HitBox& segment);
bool HitRectLine(const HitBox& rect, const HitBox& segment);
bool IntersectLines(double out[2], double x1, double y1, double x2, double y2, double x3,
                    double y3, double x4, double y4);
bool IntersectLineRect(int left, int top, int right, int bottom, double x1, double y1,
                       double x2, double y2);
// b's shape chooses the row, a's the column; segment-segment never hits.
bool HitShapes(const HitBox& a, const HitBox& b);
// Velocity of length speed from (x1, y1) toward (x2, y2); straight down
// when the points are equal.
void GetAimVector(double out[2], double x1, double y1, double x2, double y2, double speed);

}  // namespace oskvald
