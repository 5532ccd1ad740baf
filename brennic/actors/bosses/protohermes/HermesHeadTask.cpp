/*
 * Runs the serpent boss head as a per-update state machine. Update builds the body chain on the
 * first stage 2 update and lets Defeat switch to shedding or dying. It then runs the current
 * state's handler, adds the velocity to x and screenY, and rebuilds y from screenY + CameraY, so
 * the head keeps to screen rows as the camera scrolls. The handlers only set velocity, angle,
 * flags and the next state, and most of them read sx_ and py_, which RunState takes before the
 * move. After moving, the head splashes at the water line, picks its sprite cell from the angle
 * and steers its body with the new position. Stage 5 heads share StageSignals: [0] = 1 from
 * FireLasers stops the other head's charge, 2 from TurnBack makes it swap, and [1] counts defeated
 * heads.
 */
#include "actors/bosses/protohermes/HermesHeadTask.h"

#include <cmath>
#include <utility>

#include "actors/ActorHelpers.h"
#include "actors/bosses/protohermes/HermesBodyTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {

namespace {
constexpr double kPi = kHermesPi;
constexpr double kDeg = kPi / 180.0;
// Tolerance for the angle comparisons, so turns built from floating steps of 5 or 9 degrees still
// count as reaching their goal.
constexpr double kEps = 1e-9;
// World y of the water surface; the sprays spawn just above it, at 1886.
constexpr double kWaterY = 1888.0;

// One step of v toward target by at most step; lands exactly on target.
double Toward(double v, double target, double step) {
    // Example: v = -0.35, target 0, step 0.1 gives -0.25, -0.15, -0.05 and then exactly 0, because
    // 0.05 is within one step; landing exactly is what lets callers test with ==.
    if (std::fabs(target - v) <= step + kEps) return target;
    return v < target ? v + step : v - step;
}

int32_t Trunc(double v) { return TruncToInt(v); }
}  // namespace

HermesHeadTask::HermesHeadTask(const MapObject& record, MapData* map_)
    : Character(record), laserRecord(Record(kTypeVLLaser, 0, 0, 0, 0, 0)) {
    map = map_;
    graph = SheetOf(map, "hermes");
    drawLayer = 24;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 25;
    hitHeight = 0;
    cellX = 0;
    cellY = 0;
    // Stage 2 starts above the screen at row -32, falling at 5 at full size; any other stage waits
    // in state -2 at row 120 with scale 0, so the spiral can grow it in.
    const bool two = StageTwo();
    state = two ? -1 : -2;
    screenY = two ? -32.0 : 120.0;
    y = screenY + CameraY;
    // An angle of pi points straight down.
    speedY = kPi;
    param = 4.0;
    spriteByAngle = two ? 0 : 1;
    scale = two ? 1.0 : 0.0;
    // The spiral starts from the player's screen row; spiralSide, the low byte of the record's
    // parameter, sets the half turn the head starts on.
    spiralY = PlayerPosition.y - CameraY;
    spiralSide = static_cast<uint8_t>(record.parameter & 0xff);
    // Every head resets the shared signals when it is built.
    StageSignals[0] = 0.0;
    StageSignals[1] = 0.0;
    value = 0.0;
    speedX = two ? 5.0 : 0.0;
    life = two ? 2950 : 800;
    previousLife = life;
}

HermesHeadTask::~HermesHeadTask() = default;

bool HermesHeadTask::StageTwo() const { return map != nullptr && map->stageNumber == 2; }

void HermesHeadTask::BigCannon(int32_t direction, int32_t bx, int32_t by) {
    CreateTask(direction, map, kTypeHermesBigCannon, bx, by);
    PlaySE(kSELight);
}

void HermesHeadTask::BurstAt(int32_t p) {
    // The explosion lands at a random offset of GetRandom(31) - 32 on each axis from the centre;
    // every caller passes drawLayer - 1 as p.
    Explosion(map, p, Trunc(x) + GetRandom(31) - 32, Trunc(y) + GetRandom(31) - 32);
}

void HermesHeadTask::Defeat() {
    // Each branch tests the state so that it runs once: stage 2 moves to 22 only from below 22,
    // stage 5 moves to -5 only from -4 or above, and the shedding moves to 12 only from below 12.
    if (life < 1) {
        if (StageTwo()) {
            if (state < 22) {
                pxtone_Tune_Stop();
                pxtone_Tune_Release();
                CountBossDefeat(10000);
                frame = 0;
                eyesLit = charging = spriteByAngle = 0;
                // A random spin of 10 degrees per update, either way, which Sinking slows down.
                param = (GetRandom(1) == 0 ? 10.0 : -10.0) * kDeg;
                state = 22;
            }
        } else if (state >= -4) {
            DefeatPoints += 2000;
            eyesLit = charging = 0;
            // Counts this death for the other head; BottomHead then tracks faster and leaves the
            // bottom on its own timer.
            StageSignals[1] += 1.0;
            frame = 0;
            state = -5;
        }
    } else if (StageTwo() && life <= 1100 && state < 12) {
        vx() = vy() = 0.0;
        charging = 0;
        state = 12;
        frame = 0;
        if (body != nullptr) body->Shatter();
    }
}

// ---------------------------------------------------------------- stage 2

void HermesHeadTask::Entrance() {
    if (state == 0) {
        // State 0 only waits while the constructor's downward speed of 5 carries the head past row
        // 144.
        if (screenY > 144) state = 1;
        return;
    }
    // Each update takes 0.4 off vy down to -1.6, so the head slows, turns round and rises slowly,
    // stopping once it is above row 64 while moving up.
    if (vy() > -1.6) vy() -= 0.4;
    if (vy() < 0 && screenY < 64) {
        vy() = 0.0;
        state = 2;
        frame = 0;
        if (CurrentLife > 0) PlayBGM("bgm/boss.pttune");
    }
}

void HermesHeadTask::OpenFight() {
    // The eye glow is created at the head's x - 32 and its screen row.
    if (frame == 20) CreateTask(0, map, kTypeHermesEye, Trunc(x) - 32, Trunc(screenY));
    // The camera row where the shaft ends: 15 tiles of 16 px above the map's bottom.
    const int32_t bottom = map != nullptr ? (map->Current().height - 15) * 16 : 0;
    if (CameraY < bottom) {
        if (frame < 61) return;
        // Dragged down the shaft on a rope, swaying wider each time.
        bodyMode = 1;
        vy() = std::fmin(vy() + 0.4, 8.0);
        // The sway limit flips sign and grows by 3 each time vx reaches it, giving limits of 4,
        // -7, 10, -13, while vx moves 0.8 per update, so each swing is wider.
        if (param > 0) {
            if (vx() < param) vx() += 0.8;
            if (vx() >= param) param = -(param + 3.0);
        } else if (param < 0) {
            if (vx() > param) vx() -= 0.8;
            if (vx() <= param) param = 3.0 - param;
        }
        return;
    }
    // The camera is at the bottom: come up from below into the fight.
    screenY = 240.0;
    drawLayer = 12;
    vx() = 0.0;
    vy() = -4.0;
    x = 26.0;
    if (body != nullptr) {
        body->x = 26.0;
        body->screenY = 240.0;
        body->y = 240.0 + CameraY;
        body->Align();
        body->brightness = 255;
        body->SpreadBrightness();
    }
    bodyMode = 0;
    TimeBonus += 36000;
    frame = 0;
    state = 3;
}

void HermesHeadTask::Orbit() {
    double target[2];
    // The target is orbitPoint turned about (orbitCentreX, the player's screen row) by frame * pi
    // / 80, one full turn every 160 updates; vx and vy are the whole distance to it, so the move
    // lands on it exactly.
    RotatePoint(target, orbitPoint[0], orbitPoint[1], orbitCentreX, py_, frame * kPi / 80.0);
    vx() = target[0] - x;
    vy() = target[1] - screenY;
    // The point and the centre move together by orbitSpeed, so the circle slides sideways; the
    // direction reverses and is counted each time the centre passes 214 going right or 106 going
    // left.
    orbitPoint[0] += orbitSpeed;
    if ((orbitCentreX > 214 && orbitSpeed > 0) || (orbitCentreX < 106 && orbitSpeed < 0)) {
        count += 1;
        orbitSpeed = -orbitSpeed;
    }
    // After the third reversal it leaves only when the circle has it moving right and up.
    if (count == 3 && vx() > 1 && vy() < 0) {
        state = 6;
        count = 0;
        frame = 0;
        spriteByAngle = 1;
    } else {
        orbitCentreX += orbitSpeed;
    }
    // Every 10 updates the segment numbered GetRandom(15) + 1 starts firing fireballs.
    if (frame % 10 == 0 && body != nullptr) body->StartFire(GetRandom(15) + 1, 0);
}

void HermesHeadTask::MissileVolley() {
    const int32_t t = frame;
    if (t < 1101) {
        if (t % 35 == 0 && body != nullptr) {
            // Every 35 updates four waves step one segment nearer the head. At t = 350 the numbers
            // are 11, 16, 21 and 26, so segments 11 and 16 fire missiles; numbers past the tail
            // only set every segment's kind, and numbers of 5 or less are skipped.
            for (int n : {21, 26, 31, 36}) {
                const int segment = n - t / 35;
                if (segment > 5) body->StartFire(segment, 1);
            }
        }
        // cellX 128 is the sideways cell, shown after state 8 turns the head to pi/2; the cannon
        // fires every 4 updates from update 104 to update 1084.
        if (cellX == 128 && t < 1085) {
            if (t == 10) {
                charging = 1;
                PlaySE(kSEAccumulate);
            }
            if (t > 100 && t % 4 == 0) BigCannon(90, Trunc(x), Trunc(y) - 20);
        }
        return;
    }
    if (cellX != 0) {
        charging = 0;
        // After the volley the head turns 4 degrees an update toward upright; once Sprite shows
        // the upright cell it returns to rising in state 3, which starts another orbit.
        angle() -= 4.0 * kDeg;
    } else {
        state = 3;
        spriteByAngle = 0;
        bodyMode = 0;
    }
}

void HermesHeadTask::Shed() {
    if (frame % 12 == 0) {
        PlaySE(kSEDestroy);
        // A burst every 12 updates, 15 of them before the body drops at update 180.
        BurstAt(drawLayer - 1);
    }
    if (frame != 180) return;
    // From here the body is steered only as a fall; the head rises at 5 if it is below row 16 and
    // turns 9 degrees an update, positively when the angle is negative.
    bodyMode = 3;
    spriteByAngle = 1;
    PlaySE(kSEExplode);
    state = 13;
    frame = 0;
    if (screenY > 16) vy() = -5.0;
    param = (angle() < 0 ? 9.0 : -9.0) * kDeg;
}

void HermesHeadTask::RiseToTop() {
    // The head stops at row 16 and slows by 0.2 an update within 32 rows of it; the turn stops at
    // pi once the angle passes either pi or -pi.
    if (screenY <= 16) {
        vy() = 0.0;
        screenY = 16.0;
    } else if (screenY <= 48) {
        vy() += 0.2;
    }
    angle() += param;
    if ((param > 0 && angle() > kPi) || (param < 0 && angle() < -kPi)) {
        angle() = kPi;
        param = 0.0;
    }
    // Once both have settled, the head drifts to the nearer edge, screen x 24 or 296, during the
    // 90 updates that StartTopAttack waits; from sx 100 that is -76/90, about -0.84 an update.
    if (vy() == 0.0 && param == 0.0) {
        frame = 0;
        state = 14;
        charging = 1;
        PlaySE(kSEAccumulate);
        vx() = sx_ < 160 ? (24 - sx_) / 90.0 : (296 - sx_) / 90.0;
    }
}

void HermesHeadTask::Dying() {
    vx() = vy() = 0.0;
    // A burst every 4 updates and the destroy sound every 8, for 128 updates.
    if (frame % 4 == 0) {
        if (frame % 8 == 0) PlaySE(kSEDestroy);
        BurstAt(drawLayer - 1);
    }
    if (frame == 128) {
        PlaySE(kSEExplode);
        CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect, Trunc(x),
                   Trunc(y));
        state = 23;
    }
}

void HermesHeadTask::Sinking() {
    // The spin shrinks by 4% an update, and the angle is kept in (-pi, pi].
    param *= 0.96;
    angle() += param;
    if (angle() > kPi) angle() -= 2 * kPi;
    if (angle() <= -kPi) angle() += 2 * kPi;
    // Above the water the head falls, gaining 0.2 an update, and the spray sound plays on the
    // update that will cross the surface; below it the head sinks at 0.5 until screen row 240.
    if (y < kWaterY) {
        vy() += 0.2;
        if (y + vy() >= kWaterY) PlaySE(kSESpray);
    } else if (screenY < 240) {
        vy() = 0.5;
    } else {
        PlaySE(kSEExplode);
        state = 24;
        frame = 0;
    }
}

void HermesHeadTask::Sunk() {
    // Effects on frames 0, 3, ... 39, fourteen in all; the head ends and the stage result starts
    // at frame 60.
    if (frame < 40 && frame % 3 == 0) {
        CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect, Trunc(x),
                   Trunc(y));
    }
    if (frame == 60) {
        dead = 1;
        CreateTask(0, map, kTypeStageResult, 0, 0);
    }
}

// ------------------------------------------------------ the top attack

void HermesHeadTask::StartTopAttack() {
    // frame counts from the entry to state 14, whose velocity was set to reach its spot in exactly
    // 90 updates.
    if (frame != 90) return;
    vx() = vy() = 0.0;
    screenY = 16.0;
    // The sweep crosses toward the far side at 3.5, firing down.
    vx() = sx_ > 160 ? -3.5 : 3.5;
    frame = 0;
    state = 15;
}

void HermesHeadTask::SweepTop() {
    if (frame % 4 == 0) BigCannon(180, Trunc(x) - 24, Trunc(y));
    const bool right = vx() > 0;
    if ((right && sx_ >= 296) || (!right && sx_ <= 24)) {
        // Both values point down, but the sign must match the edge: at the right edge TurnDown
        // raises -pi to -pi/2, and pi there would snap at once; the turn takes 18 updates of 5
        // degrees.
        angle() = right ? -kPi : kPi;
        charging = 0;
        vx() = 0.0;
        state = 16;
    }
}

void HermesHeadTask::TurnDown() {
    bool reached = false;
    if (sx_ > 160) {
        if (angle() < -kPi / 2) angle() += 5.0 * kDeg;
        if (angle() >= -kPi / 2 - kEps) {
            angle() = -kPi / 2;
            reached = true;
        }
    } else if (sx_ < 160) {
        if (angle() > kPi / 2) angle() -= 5.0 * kDeg;
        if (angle() <= kPi / 2 + kEps) {
            angle() = kPi / 2;
            reached = true;
        }
    }
    if (reached) {
        charging = 1;
        vy() = 3.5;
        state = 17;
    }
    if (frame % 4 == 0) {
        // From the mouth, 24 px ahead along the angle.
        const double a = angle();
        // The cannon's direction is the angle in whole degrees.
        BigCannon(Trunc(a / kDeg), Trunc(x + 24 * std::sin(a) - 24),
                  Trunc(y - 24 * std::cos(a) - 24));
    }
}

void HermesHeadTask::DescendFiring() {
    // The descent stops at the player's y - 16. frame still counts from the start of the sweep in
    // state 15, because neither SweepTop nor TurnDown resets it, so firing ends 240 updates after
    // the sweep began.
    if (y >= PlayerPosition.y - 16) vy() = 0.0;
    if (frame < 240 && frame % 4 == 0) {
        // The right half fires left (-90) and the left half fires right (90), both toward the
        // screen's middle.
        if (sx_ >= 160) {
            BigCannon(-90, Trunc(x) - 48, Trunc(y) - 20);
        } else {
            BigCannon(90, Trunc(x), Trunc(y) - 20);
        }
    }
    if (frame == 240) {
        state = 18;
        vy() = -5.0;
        charging = 0;
        frame = 0;
    }
}

void HermesHeadTask::RiseAndTurn() {
    // vy goes from -5 to 0 in 25 updates while the angle turns 45 degrees in 9; Toward lands
    // exactly on both, which the == test needs.
    vy() = Toward(vy(), 0.0, 0.2);
    const double goal = (sx_ >= 160 ? -135.0 : 135.0) * kDeg;
    angle() = Toward(angle(), goal, 5.0 * kDeg);
    if (angle() == goal && vy() == 0.0) {
        eyesLit = 1;
        frame = 0;
        state = 19;
    }
}

void HermesHeadTask::FireLasers() {
    if (frame % 4 == 0) {
        // Every 4 updates entry i swaps with the next one, cyclically, so the eye colour flickers.
        const int i = GetRandom(2);
        std::swap(glowColor[i], glowColor[(i + 1) % 3]);
    }
    if (frame == 20) {
        eyesLit = 0;
        // In stage 5 this makes the bottom head stop charging.
        if (!StageTwo()) StageSignals[0] = 1.0;
        if (life > 0) {
            PlaySE(kSELaser);
            const int32_t hx = Trunc(x);
            const int32_t hy = Trunc(y);
            // Two lasers leave the mouth: one 40 x 6 to the side the head faces and one 6 x 40 20
            // px below; each shot rewrites the shared record before it is created.
            laserRecord.parameter = turn ? -205 : 205;
            laserRecord.x = turn ? hx - 27 : hx + 27;
            laserRecord.y = hy + 1;
            laserRecord.w = 40;
            laserRecord.h = 6;
            CreateMapObjectTask(map, laserRecord);
            laserRecord.parameter = 204;
            laserRecord.x = turn ? hx - 5 : hx - 1;
            laserRecord.y = hy + 20;
            laserRecord.w = 6;
            laserRecord.h = 40;
            CreateMapObjectTask(map, laserRecord);
        }
    }
    if (frame == 50) {
        state = 20;
        frame = 0;
    }
}

void HermesHeadTask::TurnBack() {
    // The head turns 4 degrees an update away from 0 toward pi or -pi; from -135 degrees it passes
    // -pi on the 12th update and is snapped to pi.
    if (angle() > -kPi && angle() < 0) {
        angle() -= 4.0 * kDeg;
    } else if (angle() > 0 && angle() < kPi) {
        angle() += 4.0 * kDeg;
    }
    if (angle() > -kPi + kEps && angle() < kPi - kEps) return;
    angle() = kPi;
    frame = 0;
    // Stage 2 loops back to the top attack, drifting to the nearer edge and to row 16 over 90
    // updates; stage 5 sends signal 2 so that the bottom head swaps, and swaps itself.
    if (StageTwo()) {
        state = 14;
        charging = 1;
        PlaySE(kSEAccumulate);
        vx() = sx_ < 160 ? (24 - sx_) / 90.0 : (296 - sx_) / 90.0;
        vy() = (16 - screenY) / 90.0;
    } else {
        StageSignals[0] = 2.0;
        state = 32;
    }
}

// ---------------------------------------------------------------- stage 5

void HermesHeadTask::Spiral() {
    // spiralY rises one row an update from the player's row until it reaches 16, so the radius
    // grows by about 1 px an update; the centre is screen x 160 on the player's row.
    if (spiralY > 16) spiralY = py_ - frame;
    const double cx = CameraX + 160.0;
    double target[2];
    // spiralSide adds half turns, so heads with 0 and 1 stay opposite each other; a half turn
    // takes 40 updates.
    RotatePoint(target, cx, spiralY, cx, py_, frame * kPi / 40.0 + spiralSide * kPi);
    vx() = target[0] - x;
    vy() = target[1] - screenY;
    scale = std::fmin(scale + 0.015, 1.0);
    // The spiral ends after 1.5 turns, at frame 121; the scale is already full from about update
    // 67.
    if (frame * kPi / 40.0 > 3 * kPi) {
        state = -4;
        vy() = 0.0;
        frame = 0;
    }
}

void HermesHeadTask::TakePlace() {
    drawLayer = 12;
    // The lower half turns upright and becomes the bottom head (state 30); the upper half turns to
    // pi and becomes the top head (state 14). Both turn 7.2 degrees an update, 25 updates for a
    // half turn, easing vx by 0.3 from one side and zeroing it from the other.
    if (screenY >= 120) {
        if (vx() < 0) {
            vx() += 0.3;
        } else {
            vx() = 0.0;
        }
        if (angle() < 0) angle() += 7.2 * kDeg;
        if (angle() >= 0) {
            angle() = 0.0;
            frame = 0;
            state = 30;
            charging = 1;
            PlaySE(kSEAccumulate);
        }
        return;
    }
    if (vx() > 0) {
        vx() -= 0.3;
    } else {
        vx() = 0.0;
    }
    if (angle() < kPi) angle() += 7.2 * kDeg;
    if (angle() >= kPi) {
        angle() = kPi;
        frame = 0;
        state = 14;
        charging = 1;
        PlaySE(kSEAccumulate);
        vx() = sx_ >= 160 ? (296 - sx_) / 90.0 : (24 - sx_) / 90.0;
    }
}

void HermesHeadTask::BottomHead() {
    // Once one head has died the other tracks at 2 instead of 0.8.
    trackSpeed = StageSignals[1] > 0.5 ? 2.0 : 0.8;
    const double target = PlayerPosition.x + 10;
    // The head accelerates by 0.1 toward the player's x + 10 and eases to 0 inside a 16 px dead
    // zone.
    if (x < target - 16 && vx() < trackSpeed) {
        vx() += 0.1;
    } else if (x > target + 16 && vx() > -trackSpeed) {
        vx() -= 0.1;
    } else {
        vx() = Toward(vx(), 0.0, 0.1);
    }
    const bool alone = StageSignals[1] > 0.5;
    // Signal 2, or update 393 for a lone head, starts the swap; signal 1, or update 381, stops the
    // charge; otherwise the head fires upward every 4 updates from update 92 onward.
    if (StageSignals[0] > 1.5 || (alone && frame > 392)) {
        frame = 0;
        state = 32;
        vx() = 0.0;
    } else if (StageSignals[0] > 0.5 || (alone && frame > 380)) {
        charging = 0;
    } else if (frame >= 91 && frame % 4 == 0) {
        BigCannon(0, Trunc(x) - 24, Trunc(y) - 48);
    }
}

void HermesHeadTask::Swap() {
    // Clears the signal so the next round starts from 0.
    if (StageSignals[0] > 0) StageSignals[0] = 0.0;
    // At update 12 the head heads for the other half: down at 5 from above y 120, otherwise up at
    // 5, turning 9 degrees an update the matching way.
    if (frame == 12) {
        if (y < 120) {
            vy() = 5.0;
            param = -9.0 * kDeg;
        } else {
            vy() = -5.0;
            param = 9.0 * kDeg;
        }
    }
    // This return also keeps the vy == 0 test below from ending the swap before the move has
    // begun.
    if (frame <= 12) return;
    // Once past the player's row the head brakes by 0.116 an update, about 44 updates from 5,
    // turning while the angle stays above 0 going down or below pi going up; TakePlace then picks
    // its new role from its row.
    if (vy() > 0 && y > py_) {
        vy() = std::fmax(vy() - 0.116, 0.0);
        if (angle() > 0) angle() += param;
    } else if (vy() < 0 && y < py_) {
        vy() = std::fmin(vy() + 0.116, 0.0);
        if (angle() < kPi) angle() += param;
    }
    if (vy() == 0.0) {
        state = -4;
        frame = 0;
    }
}

void HermesHeadTask::Dying5() {
    vx() = vy() = 0.0;
    // Two bursts every 4 updates for 80 updates; then the head ends, with no result screen.
    if (frame % 4 == 0) {
        PlaySE(kSEDestroy);
        BurstAt(drawLayer - 1);
        BurstAt(drawLayer - 1);
    }
    if (frame == 80) {
        PlaySE(kSEExplode);
        CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect, Trunc(x),
                   Trunc(y));
        dead = 1;
    }
}

// ------------------------------------------------------------- update

void HermesHeadTask::RunState() {
    // The screen x and the player's screen row, taken before this update's move.
    sx_ = x - CameraX;
    py_ = PlayerPosition.y - CameraY;
    switch (state) {
        case 0:
        case 1: Entrance(); break;
        case 2: OpenFight(); break;
        case 3:
            if (vy() > -4) vy() -= 0.1;
            vx() = Toward(vx(), 0.0, 0.1);
            // The head rises at up to 4 and stops its sideways drift; once it is level with the
            // player it starts an orbit around a centre 96 px to its right.
            if (screenY <= py_) {
                state = 7;
                orbitPoint[0] = x;
                orbitPoint[1] = screenY;
                frame = 0;
                orbitCentreX = x + 96;
            }
            break;
        case 7: Orbit(); break;
        // The way out of the orbit: right to x 224, down to row 208, left to x 32, then up to the
        // player.
        case 6:
            if (vx() < 4) vx() += 0.1;
            vy() = Toward(vy(), 0.0, 0.1);
            if (x > 224) state = 5;
            break;
        case 5:
            vx() = Toward(vx(), 0.0, 0.1);
            if (vy() < 4) vy() += 0.1;
            if (screenY > 208) {
                vx() = vy() = 0.0;
                state = 4;
            }
            break;
        case 4:
            if (x >= 32) {
                vx() = -4.0;
            } else {
                vx() = 0.0;
                vy() = -4.0;
                state = 8;
            }
            break;
        case 8:
            if (y < PlayerPosition.y - 16) {
                // Stop above the player and turn to face the shaft.
                vx() = vy() = 0.0;
                bodyMode = 2;
                if (body != nullptr) body->SetAngle(-kPi / 2, HermesBodyTask::kLastIndex);
                // Zero velocity also keeps Update from aiming the head along its motion, so these
                // 9 degree steps hold.
                angle() += 9.0 * kDeg;
                if (angle() >= kPi / 2 - kEps) {
                    angle() = kPi / 2;
                    frame = 0;
                    state = 9;
                }
            }
            break;
        case 9: MissileVolley(); break;
        case 12: Shed(); break;
        case 13: RiseToTop(); break;
        case 14: StartTopAttack(); break;
        case 15: SweepTop(); break;
        case 16: TurnDown(); break;
        case 17: DescendFiring(); break;
        case 18: RiseAndTurn(); break;
        case 19: FireLasers(); break;
        case 20: TurnBack(); break;
        case 22: Dying(); break;
        case 23: Sinking(); break;
        case 24: Sunk(); break;
        case -3: Spiral(); break;
        case -4: TakePlace(); break;
        case 30: BottomHead(); break;
        case 32: Swap(); break;
        case -5: Dying5(); break;
        case -2: {
            // Stage 5 waits until the camera reaches 20 tiles from the map's right edge.
            const int32_t end = map != nullptr ? (map->Current().width - 20) * 16 : 0;
            if (CameraX >= end) {
                frame = 0;
                state = -3;
            }
            break;
        }
        default: break;
    }
}

void HermesHeadTask::Water() {
    const int32_t left = Trunc(x) - 28;
    // Fourteen sprays 4 px apart cover 56 px. While alive they are still and come when the surface
    // is within 16 px of the centre; the second band lies inside the first, so the fanned sprays
    // (-13 to 13) appear only once life is gone.
    if (life > 0 && y - 16 < kWaterY && kWaterY <= y + 16) {
        for (int k = 0; k < 14; ++k) CreateTask(0, map, kTypeSpray, left + 4 * k, 1886);
    } else if (y - 8 < kWaterY && kWaterY < y + 12) {
        for (int k = 0; k < 14; ++k) CreateTask(-13 + 2 * k, map, kTypeSpray, left + 4 * k, 1886);
    }
}

void HermesHeadTask::Sprite() {
    // With spriteByAngle off the cell still follows the angle until it reaches the upright cell,
    // then stays there.
    if (spriteByAngle != 1 && cellX == 0) return;
    const HermesSector sector = SectorOf(angle());
    cellX = sector.step * 64;
    turn = sector.mirrored;
    // drawAngle is the angle the cell already shows; Draw turns the sprite only by the difference.
    drawAngle = sector.centre;
}

void HermesHeadTask::DriveBody() {
    if (body == nullptr) return;
    // The body is steered only before shedding or during the fall; otherwise it is just updated.
    if (state < 12 || bodyMode == 3) body->Move(bodyMode, x, screenY, vx(), vy());
    body->Update();
    if (body->dead) {
        body.reset();  // the whole chain goes; nothing uses it later
    }
}

void HermesHeadTask::Update() {
    if (state == -1 && body == nullptr) {
        // Segment 1 builds the rest of the chain in its first update.
        body.reset(new HermesBodyTask(map, Trunc(x), Trunc(screenY) - bodySpacing, 1));
        body->Update();
        state = 0;
    }
    // Defeat runs first, so a switch to dying or shedding takes effect in this update.
    Defeat();
    RunState();

    x += vx();
    screenY += vy();
    // y is rebuilt from the screen row, so the head keeps its place on screen while the camera
    // scrolls.
    y = screenY + CameraY;

    Water();
    // States below -2 and from 3 to 12 aim the head along its velocity, measured from straight up,
    // when either component truncates to a nonzero value; the other states turn the head
    // themselves.
    const bool turning = (state < -2 || state > 2) && state < 13;
    if (turning && (Trunc(vx()) != 0 || Trunc(vy()) != 0))
        angle() = GetVectorAngle(0.0, -22.0, vx(), vy());
    Sprite();
    DriveBody();

    // The life lost since the last update drives the hit sound and the tint in Draw.
    damageFlash = static_cast<int8_t>(previousLife - life);
    if (damageFlash > 0) PlayHitSound(static_cast<uint8_t>(damageFlash), frame);
    frame += 1;
    previousLife = life;

    // Stage 2 can be hit once alive and past the entrance; stage 5 only at layer 12, which
    // TakePlace sets after the spiral.
    const bool hittable = StageTwo() ? (life > 0 && state > 2) : drawLayer == 12;
    if (!dead && hittable) AddToHitList(*this);
    AddToDrawList(*this);
}

// --------------------------------------------------------------- draw

void HermesHeadTask::Draw() {
    // The body is drawn first, so it sits under the head.
    if (body != nullptr) body->Draw();
    const int sx = Trunc(x) - CameraX;
    const int sy = Trunc(y) - CameraY;
    // Example: at 100 degrees Sprite shows the 90 degree cell, so the sprite is turned only 10
    // more degrees.
    const double drawn = angle() - drawAngle;
    if (state >= 0 && state <= 2) {
        SetDrawBrightness(0, 0, 0);  // a black silhouette until the fight
        DrawRectGraphRotated(sx, Trunc(screenY), 0, 0, width, height, 1.0, drawn, graph, 1, turn);
    } else {
        if (damageFlash > 0) {
            BeginHitTint(static_cast<uint8_t>(damageFlash));
        } else if (scale < 1) {
            // During the stage 5 grow-in the head darkens with its size: a scale of 0.5 gives grey
            // 127.
            const int grey = Trunc(scale * 255);
            SetDrawBrightness(grey, grey, grey);
        }
        DrawRectGraphRotated(sx, sy, cellX, cellY, width, height, scale, drawn, graph, 1, turn);
    }
    SetDrawBrightness(255, 255, 255);

    if (charging) {
        SetDrawBlendMode(KIT_BLEND_ADD, 160);
        // Three glow cells 48 px apart, changing every 2 updates, start at x 64 for the first 60
        // updates and at 112 after that.
        const int glowX = (frame < 60 ? 64 : 112) + 48 * ((frame / 2) % 3);
        int gx = sx - 24;
        // The glow sits above the mouth in the lower half, beside the mouth for the sideways cell,
        // and otherwise at the head.
        int gy = screenY >= 120 ? sy - 48 : sy;
        if (cellX == 128) {
            gx = turn ? sx - 48 : sx;
            gy = sy - 20;
        }
        DrawRectGraph(gx, gy, glowX, 128, 48, 48, graph, 1, 0);
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }

    if (eyesLit) {
        const unsigned int color = GetColor(glowColor[0], glowColor[1], glowColor[2]);
        // The eye radius alternates between 3 and 6 every 2 updates; turn mirrors both eyes.
        const int r = 3 * ((frame / 2) % 2 + 1);
        const int side = turn ? -1 : 1;
        DrawCircle(sx + 2 * side, sy + 20, r, color, 1);
        DrawCircle(sx + 27 * side, sy + 4, r, color, 1);
    }
}

}  // namespace brennic
