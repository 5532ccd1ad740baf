// How the menus read the left stick and the hat: the stick's angle from its
// up reference, and cursor moves by stick direction or hat edge.
#pragma once

namespace brennic {

// The menus' value for a centred stick (4 pi, outside every window).
constexpr double kStickCentred = 4.0 * 3.14159265358979323846;

// Angle of the left stick from the left up reference, times the left
// rotation sign: 0 up, positive toward the right, -pi..pi. A stick at
// exactly (0, 0) gives kStickCentred and sets *released.
double MenuStickAngle(unsigned char* released);

enum class MenuMove { None, Up, Down };

// Up: the angle within +-20 degrees, or else a new hat press up. Down
// (tested only when not up): the angle beyond +-160 degrees, or else a new
// hat press down.
MenuMove ReadMenuMove(double angle);

// -1 for the angle within -110..-70 degrees or a new hat press left, +1 for
// 70..110 degrees or a new hat press right, else 0.
int ReadMenuLeftRight(double angle);

}  // namespace brennic
