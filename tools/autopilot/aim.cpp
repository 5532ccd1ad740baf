#include "aim.h"

#include <cmath>

#include "common/Geometry.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "screen.h"

namespace brennic_autopilot {

using namespace brennic;

namespace {

// A life this large is a boss's.
constexpr int kBossLife = 200;
// Targets this far off the screen are still aimed at.
constexpr int kOffScreenMargin = 16;

// Where a target's hit shape is aimed at: a circle's centre; a segment
// halfway along its vector from the task's position; a rectangle's middle.
void AimPoint(const Character& c, double* x, double* y) {
    if (c.hitShape == kHitCircle) {
        *x = c.x + c.hitX;
        *y = c.y + c.hitY;
    } else if (c.hitShape == kHitSegment) {
        *x = c.x + c.hitWidth / 2.0;
        *y = c.y + c.hitHeight / 2.0;
    } else {
        *x = c.x + c.hitX + c.hitWidth / 2.0;
        *y = c.y + c.hitY + c.hitHeight / 2.0;
    }
}

bool OffScreen(double x, double y) {
    return x < CameraX - kOffScreenMargin || x > CameraX + kScreenWidth + kOffScreenMargin ||
           y < CameraY - kOffScreenMargin || y > CameraY + kScreenHeight + kOffScreenMargin;
}

bool IsFlyerOrShot(int type) {
    return type == kTypeFlyer || type == kTypeFlyerBullet || type == kTypeFlyerBulletDivided;
}

}  // namespace

void AimAxes(Pad& p, int stick, double dx, double dy) {
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-6) {
        dx = 0;
        dy = -1;
    } else {
        dx /= len;
        dy /= len;
    }
    p.axes[stick] = static_cast<int>(std::lround(dx * 1000));
    p.axes[stick == kLeftStick ? 1 : 5] = static_cast<int>(std::lround(dy * 1000));
}

void Aim(Pad& p, const AimChoice& choice) {
    const double gx = GunX(), gy = GunY();
    const Character* nearest = nullptr;
    const Character* strongest = nullptr;
    double nearestD = 1e18;
    int bestLife = 0;
    double nx = 0, ny = 0, stx = 0, sty = 0;
    for (int i = 0; i < HitList.count; ++i) {
        const Character* c = HitList[i];
        if (c == nullptr || c->life <= 0 || c->shotProof || c->dead || c->type == choice.spareType)
            continue;
        if (choice.spareShots && IsFlyerOrShot(c->type)) continue;
        double cx, cy;
        AimPoint(*c, &cx, &cy);
        if (OffScreen(cx, cy)) continue;
        const double d = (cx - gx) * (cx - gx) + (cy - gy) * (cy - gy);
        if (d < nearestD) {
            nearestD = d;
            nearest = c;
            nx = cx;
            ny = cy;
        }
        if (c->life > bestLife) {
            bestLife = c->life;
            strongest = c;
            stx = cx;
            sty = cy;
        }
    }
    if (nearest == nullptr) {
        AimAxes(p, kLeftStick, 0.3, -1);
        AimAxes(p, kRightStick, 1, -0.2);
        return;
    }
    // A boss takes both guns (a retry may keep the left one on the
    // nearest, or put both there).
    if (bestLife >= kBossLife && choice.aimMode == 0)
        AimAxes(p, kLeftStick, stx - gx, sty - gy);
    else
        AimAxes(p, kLeftStick, nx - gx, ny - gy);
    if (strongest != nullptr && choice.aimMode != 2)
        AimAxes(p, kRightStick, stx - gx, sty - gy);
    else
        AimAxes(p, kRightStick, nx - gx, ny - gy);
}

}  // namespace brennic_autopilot
