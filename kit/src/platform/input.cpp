// Keyboard and joypad reads. Backends fill InputState once per frame; the
// reads here apply the layout and the dead zone.
//
// Dead zone: radial on each stick (X/Y and Z/Rz). Inside the zone the stick
// reads exactly 0,0; outside, the distance from the zone's edge is rescaled
// to 0..1000 along the stick's own direction, so aim keeps every angle
// instead of snapping to the axes. The triggers (Rx, Ry) get the same zone on
// their own axis so that a resting trigger on a noisy pad reads 0.
#include <cmath>
#include <cstring>

#include "platform.h"

namespace kit::platform {
namespace {

constexpr double kDefaultDeadZone = 0.35;

int Clamp1000(double v) {
    long r = std::lround(v);
    return static_cast<int>(r < -1000 ? -1000 : r > 1000 ? 1000 : r);
}

void RadialZone(int inX, int inY, double rate, int* outX, int* outY) {
    double x = inX, y = inY;
    double m = std::sqrt(x * x + y * y);
    double r = rate * 1000.0;
    if (rate >= 1.0 || m <= r || m == 0.0) {
        *outX = *outY = 0;
        return;
    }
    double scaled = (std::fmin(m, 1000.0) - r) / (1000.0 - r) * 1000.0;
    *outX = Clamp1000(x / m * scaled);
    *outY = Clamp1000(y / m * scaled);
}

int AxisZone(int v, double rate) {
    double r = rate * 1000.0;
    double a = std::fabs(static_cast<double>(v));
    if (rate >= 1.0 || a <= r) return 0;
    double scaled = (std::fmin(a, 1000.0) - r) / (1000.0 - r) * 1000.0;
    return Clamp1000(v < 0 ? -scaled : scaled);
}

// The pad, or null for a number with no pad behind it.
const PadState* Pad(int pad) {
    ClockActivity();
    InputState& in = Input();
    if (pad < 1 || pad > in.padCount || pad > kMaxPads) return nullptr;
    return &in.pads[pad - 1];
}

struct Sticks {
    int x, y, z, rx, ry, rz;
};

Sticks ZonedAxes(int pad, const PadState& p) {
    double dz = Input().deadZone[pad - 1];
    Sticks s{};
    RadialZone(p.axes[0], p.axes[1], dz, &s.x, &s.y);
    RadialZone(p.axes[2], p.axes[5], dz, &s.z, &s.rz);
    s.rx = AxisZone(p.axes[3], dz);
    s.ry = AxisZone(p.axes[4], dz);
    return s;
}

int HatOf(const PadState& p) {
    if (p.hat >= 0) return p.hat;
    bool down = p.dpad[0], left = p.dpad[1], right = p.dpad[2], up = p.dpad[3];
    if (up && down) up = down = false;
    if (left && right) left = right = false;
    if (up) return right ? 4500 : left ? 31500 : 0;
    if (down) return right ? 13500 : left ? 22500 : 18000;
    if (right) return 9000;
    if (left) return 27000;
    return -1;
}

// Button numbers 0..31 held down, as a bit set.
uint32_t ButtonBits(const PadState& p) {
    KitPadLayout layout = Run().opt.padLayout;
    uint32_t bits = 0;
    for (int k = 0; k < 32; ++k)
        if (p.numbered[k]) bits |= 1u << k;
    for (int b = 0; b < kPhysCount; ++b) {
        bool down = p.phys[b];
        // Analogue triggers count as pressed beyond half way.
        if (b == kPhysLT) down = down || p.axes[3] > 500;
        if (b == kPhysRT) down = down || p.axes[4] > 500;
        if (down) bits |= 1u << ButtonNumber(layout, static_cast<PhysButton>(b));
    }
    return bits;
}

}  // namespace

int ButtonNumber(KitPadLayout layout, PhysButton b) {
    if (layout == KitPadLayout::FaceFirst) {
        switch (b) {
            case kPhysX: return 0;
            case kPhysA: return 1;
            case kPhysStart: return 2;
            case kPhysB: return 3;
            default: break;
        }
    }
    return static_cast<int>(b);
}

void ResetInput() {
    InputState& in = Input();
    in = InputState{};
    for (double& d : in.deadZone) d = kDefaultDeadZone;
}

}  // namespace kit::platform

using namespace kit::platform;

int CheckHitKey(int scanCode) {
    ClockActivity();
    if (scanCode < 0 || scanCode > 255) return 0;
    return Input().keys[scanCode] ? 1 : 0;
}

int GetAllKeyStates(char keys[256]) {
    ClockActivity();
    if (!keys) return -1;
    for (int i = 0; i < 256; ++i) keys[i] = Input().keys[i] ? 1 : 0;
    return 0;
}

int GetJoypadNum() {
    ClockActivity();
    return Input().padCount;
}

int GetJoypadInputState(int pad) {
    const PadState* p = Pad(pad);
    if (!p) return 0;
    Sticks s = ZonedAxes(pad, *p);
    int hat = HatOf(*p);
    bool hatUp = hat >= 0 && (hat < 9000 || hat > 27000);
    bool hatRight = hat > 0 && hat < 18000;
    bool hatDown = hat > 9000 && hat < 27000;
    bool hatLeft = hat > 18000;
    uint32_t bits = 0;
    if (hatDown || s.y > 500) bits |= KIT_PAD_DOWN;
    if (hatLeft || s.x < -500) bits |= KIT_PAD_LEFT;
    if (hatRight || s.x > 500) bits |= KIT_PAD_RIGHT;
    if (hatUp || s.y < -500) bits |= KIT_PAD_UP;
    // Button k sits at bit 4 + k; buttons beyond bit 31 do not fit.
    bits |= ButtonBits(*p) << 4;
    return static_cast<int>(bits);
}

int GetJoypadHatState(int pad, int hat) {
    const PadState* p = Pad(pad);
    if (!p || hat != 0) return -1;
    return HatOf(*p);
}

int GetJoypadAnalog(int pad, int* x, int* y) {
    const PadState* p = Pad(pad);
    int ox = 0, oy = 0;
    if (p) RadialZone(p->axes[0], p->axes[1], Input().deadZone[pad - 1], &ox, &oy);
    if (x) *x = ox;
    if (y) *y = oy;
    return p ? 0 : -1;
}

int GetJoypadRawState(int pad, KitJoypadRaw* out) {
    if (!out) return -1;
    std::memset(out, 0, sizeof *out);
    for (unsigned int& pov : out->POV) pov = 0xFFFFFFFFu;
    const PadState* p = Pad(pad);
    if (!p) return -1;
    Sticks s = ZonedAxes(pad, *p);
    out->X = s.x;
    out->Y = s.y;
    out->Z = s.z;
    out->Rx = s.rx;
    out->Ry = s.ry;
    out->Rz = s.rz;
    int hat = HatOf(*p);
    if (hat >= 0) out->POV[0] = static_cast<unsigned int>(hat);
    uint32_t bits = ButtonBits(*p);
    for (int k = 0; k < 32; ++k) out->Buttons[k] = (bits >> k) & 1u ? 128 : 0;
    return 0;
}

int SetJoypadDeadZoneRate(int pad, double rate) {
    kit::LogCall("SetJoypadDeadZoneRate", "%d %g", pad, rate);
    if (pad < 1 || pad > kMaxPads || !(rate == rate)) return -1;
    Input().deadZone[pad - 1] = rate < 0 ? 0 : rate > 1 ? 1 : rate;
    return 0;
}

int StartJoypadRumble(int pad, int power, int milliseconds) {
    kit::LogCall("StartJoypadRumble", "%d %d %d", pad, power, milliseconds);
    if (pad < 1 || pad > Input().padCount) return -1;
    power = power < 0 ? 0 : power > 1000 ? 1000 : power;
    if (milliseconds < 0) milliseconds = 0;
    Backend* b = CurrentBackend();
    return b && b->Rumble(pad, power, milliseconds) ? 0 : -1;
}

int StopJoypadRumble(int pad) {
    kit::LogCall("StopJoypadRumble", "%d", pad);
    if (pad < 1 || pad > Input().padCount) return -1;
    Backend* b = CurrentBackend();
    return b && b->Rumble(pad, 0, 0) ? 0 : -1;
}
