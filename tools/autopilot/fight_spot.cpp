#include "fight_spot.h"

#include <cmath>

#include "actors/bosses/dixonius/DixoniusCoreTask.h"
#include "engine/GameState.h"
#include "engine/TaskLists.h"
#include "game_queries.h"
#include "progress.h"
#include "screen.h"

namespace brennic_autopilot {

using namespace brennic;

namespace {

// The walking boss's beam mode while it charges.
constexpr int kBeamCharging = 2;
// How far from its spot the player may stray.
constexpr double kHoldSlack = 12;

}  // namespace

void FightSpot::Hold(Pad& p, double sx, double hold, bool mayDodge) {
    if (mayDodge) {
        // The walking boss's beam follows the player's x a little slower
        // than the player walks and fires where it got to when its charge
        // ends: while it charges, run from it to the roomier side.
        const DixoniusCoreTask* core = FindDixonius();
        if (core != nullptr && core->beamMode == kBeamCharging) {
            if (beamRun_ == 0) beamRun_ = sx < kScreenWidth / 2 ? 1 : -1;
            (beamRun_ > 0 ? p.right : p.left) = true;
            return;
        }
        beamRun_ = 0;
        if (LaserOut()) {
            p.left = p.right = true;
            return;
        }
    }
    if (mayDodge) {
        const int away = Threat(sx + CameraX);
        if (away != 0) {
            const bool goRight = (away > 0 && sx < 290) || (away < 0 && sx < 30);
            (goRight ? p.right : p.left) = true;
            return;
        }
    }
    if (sx < hold - kHoldSlack)
        p.right = true;
    else if (sx > hold + kHoldSlack)
        p.left = true;
    else if (mayDodge)
        p.left = p.right = true;  // crouch
}

int FightSpot::Threat(double px) {
    const double top = PlayerPosition.y;
    double nearest = 1e9;
    int away = 0;
    auto consider = [&](const Character* c) {
        const double cx = c->x + c->width / 2.0, cy = c->y + c->height / 2.0;
        const double dx = cx - px;
        if (std::abs(dx) > 30 || cy < top - 70 || cy > top + 30) return;
        if (std::abs(dx) < nearest) {
            nearest = std::abs(dx);
            away = dx > 0 ? -1 : 1;
        }
    };
    for (int i = 0; i < TaskList.count; ++i) {
        const Character* c = TaskList[i];
        if (c != nullptr && !c->dead && IsEnemyShot(c->type)) consider(c);
    }
    return away;
}

}  // namespace brennic_autopilot
