/*
 * Turns the left stick and the hat into menu input. MenuStickAngle measures the stick against its
 * stored up reference. Callers get that angle first and pass it to ReadMenuMove and
 * ReadMenuLeftRight, which compare it with fixed windows or else take a fresh hat press.
 */
#include "scenes/MenuStick.h"

#include "common/Geometry.h"
#include "engine/Input.h"
#include "engine/Setting.h"

namespace brennic {
namespace {

constexpr double kUpWindow = 0.3490658503988659;   // 20 degrees
constexpr double kDownWindow = 2.792526803190927;  // 160 degrees
constexpr double kSideInner = 1.2217304763960306;  // 70 degrees
constexpr double kSideOuter = 1.9198621771937625;  // 110 degrees

// True only on the frame the hat changes to value: this frame's state matches and the previous
// frame's does not, so a held hat fires once.
bool HatPressed(int value) { return HatState[0] == value && HatState[1] != value; }

}  // namespace

double MenuStickAngle(unsigned char* released) {
    if (StickState[0] == 0 && StickState[1] == 0) {
        *released = 1;
        return kStickCentred;
    }
    return GetVectorAngle(StickUpReference[0], StickUpReference[1], StickState[0], StickState[1]) *
           StickSign[0];
}

MenuMove ReadMenuMove(double angle) {
    if ((angle > -kUpWindow && angle < kUpWindow) || HatPressed(0)) return MenuMove::Up;
    const bool stickDown = angle != kStickCentred && (angle > kDownWindow || angle < -kDownWindow);
    if (stickDown || HatPressed(18000)) return MenuMove::Down;
    return MenuMove::None;
}

int ReadMenuLeftRight(double angle) {
    if ((angle > -kSideOuter && angle < -kSideInner) || HatPressed(27000)) return -1;
    if ((angle > kSideInner && angle < kSideOuter) || HatPressed(9000)) return 1;
    return 0;
}

}  // namespace brennic
