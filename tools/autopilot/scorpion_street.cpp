// The street. The scorpion's core fires lasers along it at the height of a
// standing or crouching player, and its chassis hurts on touch; a player
// crouching in one of the street's dips is below both, and below the
// claw's grab. The dips are fixed on the map (they drift left on the
// screen while the view scrolls), so the player waits crouching in the
// nearest dip ahead of the chassis's push and moves on to the next as the
// push comes close. It steps away from the head's dropping lasers, and has
// moves of its own for the slam.
#include "scorpion_street.h"

#include <cmath>

#include "actors/bosses/heterometrus/HeterometrusBodyTask.h"
#include "actors/bosses/heterometrus/HeterometrusHeadTask.h"
#include "aim.h"
#include "engine/GameState.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "game_queries.h"
#include "screen.h"

namespace brennic_autopilot {

using namespace brennic;

namespace {

// The body's states (HeterometrusBodyTask::Update): the slam runs from
// backing off through the wind-up and the slam to the recovery; the fight
// is over once the head is destroyed.
constexpr int kStateBackOff = 5;
constexpr int kStateWindUp = 6;
constexpr int kStateRecover = 8;
constexpr int kStateHeadDestroyed = 13;

// The dips: their bottoms 16 pixels wide, one every 112 pixels of the
// map; a player below this y is down in the street's dips.
constexpr double kDipEvery = 112.0;
constexpr double kInDips = 432;

// How near a boss bullet draws the left gun.
constexpr double kBulletGuard = 70;

// Walks toward the screen x `target` (the player's centre); there,
// crouches.
void GoTo(Pad& p, double sx, double target, double slack) {
    if (sx < target - slack)
        p.right = true;
    else if (sx > target + slack)
        p.left = true;
    else
        p.left = p.right = true;
}

// Whether one of the core's lasers is over the player (screen x `sx`) or
// just ahead: walking right, the player gains on a laser by 0.4 pixels a
// frame, about 25 on the way to the next dip.
bool LaserNear(double sx) {
    for (int i = 0; i < HitList.count; ++i) {
        const Character* c = HitList[i];
        if (c->type != kTypeHeterometrusLaser) continue;
        const double left = c->x + c->hitX - CameraX;
        if (left + c->hitWidth >= sx - 12 && left <= sx + 40) return true;
    }
    return false;
}

void FightWalk(Pad& p, const HeterometrusBodyTask& body, double sx, int dipMargin) {
    const double push = body.screenX + 100;  // the push keeps the centre right of this
    // A dropping laser right above: step aside, toward the roomier side.
    for (int i = 0; i < TaskList.count; ++i) {
        const Character* c = TaskList[i];
        if (c == nullptr || c->dead || c->type != kTypeVLLaser || c->height <= c->width) continue;
        const double dx = c->x + 3 - CameraX - sx;
        if (std::abs(dx) < 13 && c->y < PlayerPosition.y + 18) {
            const bool goRight = dx < 0 ? sx < 300 : sx < push + 14;
            (goRight ? p.right : p.left) = true;
            return;
        }
    }
    // The slam: while the chassis backs off, its back claw sinks to just
    // above a crouching player; coming on again, the chassis's front
    // (which hurts on touch) outruns the player, so the player gets well
    // ahead of it first; then the claw drags back along the street with
    // the chassis, and the player waits close to the chassis.
    const bool slam = body.state >= kStateBackOff && body.state <= kStateRecover;
    if (slam && !LaserOut()) {
        if (body.state == kStateBackOff) {
            p.left = p.right = true;
        } else if (body.state == kStateWindUp) {
            GoTo(p, sx, 286 + dipMargin / 3.0, 3);
        } else {
            GoTo(p, sx, push + 12 + dipMargin / 4.0, 3);
        }
        return;
    }
    if (PlayerPosition.y > kInDips) {
        // Dip bottoms: 16 pixels from map x 112 m, four from the first at
        // or right of CameraX - 96. The player leaves its dip for the
        // next one only with no laser near (walking, it is no lower than
        // a laser).
        const int m = static_cast<int>(std::ceil((CameraX - 96) / kDipEvery));
        double dips[4];
        for (int k = 0; k < 4; ++k) dips[k] = kDipEvery * (m + k) + 8 - CameraX;
        for (int k = 0; k < 4; ++k) {
            if (dips[k] < push + 8 || dips[k] > 310) continue;
            const bool inside = std::abs(sx - dips[k]) <= 4;
            const bool leave = dips[k] < push + 60 + dipMargin / 2.0;
            if (inside && leave && k < 3 && dips[k + 1] <= 310 && !LaserNear(sx)) {
                GoTo(p, sx, dips[k + 1], 3);
                return;
            }
            GoTo(p, sx, dips[k], inside ? 4 : 3);
            return;
        }
    }
    GoTo(p, sx, push + 22, 6);
}

}  // namespace

bool ScorpionStreetWalk(Pad& p, const AreaData& area, double sx, int dipMargin) {
    if (const HeterometrusBodyTask* body = FindHeterometrus()) {
        FightWalk(p, *body, sx, dipMargin);
        return true;
    }
    // At the street's end the view stops; walking on starts the fight.
    if (CameraX >= ViewEndX(area) && AutoScroll == 0) {
        p.right = true;
        return true;
    }
    return false;
}

bool AimAtScorpion(Pad& p, int aimMode) {
    const HeterometrusBodyTask* scorpion = FindHeterometrus();
    if (scorpion == nullptr || scorpion->state >= kStateHeadDestroyed) return false;
    const double gx = GunX(), gy = GunY();
    double tx = scorpion->x + 84, ty = scorpion->y + 19;  // the core
    if (scorpion->firstForm == 0 && scorpion->head) {
        tx = scorpion->head->x;
        ty = scorpion->head->y;
    }
    AimAxes(p, kRightStick, tx - gx, ty - gy);
    double best = (kBulletGuard + aimMode * 20) * (kBulletGuard + aimMode * 20);
    double bx = tx, by = ty;
    for (int i = 0; i < HitList.count; ++i) {
        const Character* c = HitList[i];
        if (c->type != kTypeHMSmallBullet || c->life <= 0) continue;
        const double cx = c->x + 7, cy = c->y + 7;
        const double d = (cx - gx) * (cx - gx) + (cy - gy) * (cy - gy);
        if (d < best) {
            best = d;
            bx = cx;
            by = cy;
        }
    }
    AimAxes(p, kLeftStick, bx - gx, by - gy);
    return true;
}

}  // namespace brennic_autopilot
