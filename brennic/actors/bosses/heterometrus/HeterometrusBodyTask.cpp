/*
 * Runs the Heterometrus chassis as a state machine on state and frame, and owns its neck, head and
 * two claws. Each Update forces state 13 once the head's life runs out, runs the current state,
 * which sets speeds and angles, then aims the front claw, moves the body and claws, poses the
 * parts and updates the hands and head. In the first form the core carries 1300 life; once it
 * breaks, life stays pinned at 1, the body turns shot-proof, and only the head's death leads on to
 * the final states. The body draws every part itself, back to front.
 */
#include "actors/bosses/heterometrus/HeterometrusBodyTask.h"

#include <cmath>
#include <new>

#include "actors/ActorHelpers.h"
#include "actors/bosses/heterometrus/HeterometrusHandTask.h"
#include "actors/bosses/heterometrus/HeterometrusHeadTask.h"
#include "actors/bosses/heterometrus/HeterometrusNeckTask.h"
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

constexpr double kPi = 3.14159265358979323846;
constexpr double Deg(double d) { return d * kPi / 180.0; }

// In degrees; Deg converts it where it is used.
constexpr double kHeadRest = 180.0 / 7.0;  // degrees
// WindUp tests the front claw's angle with ==, which holds because its clamp assigns this constant
// exactly.
constexpr double kWoundUp = Deg(-270.0);   // the slam's wind-up ends exactly here

// Moves v toward target by step and stops there.
void Toward(double& v, double target, double step) {
    // Never overshoots: v = 3 toward 0 with step 4 ends at 0.
    if (v < target) {
        v = v + step > target ? target : v + step;
    } else if (v > target) {
        v = v - step < target ? target : v - step;
    }
}

// The braking used while the claws fold out: a negative speed rises by step,
// anything else stops.
void BrakeUp(double& v, double step) { v = v < 0 ? v + step : 0.0; }
void BrakeDown(double& v, double step) { v = v > 0 ? v - step : 0.0; }

// Front claw cell steps: 6 open, 166 closed.
int32_t CloseStep(int32_t cell) { return cell == 6 ? 48 : cell == 48 ? 96 : 166; }
int32_t OpenStep(int32_t cell) { return cell == 166 ? 96 : cell == 96 ? 48 : 6; }

unsigned int BlastColor() { return GetColor(222, 115, 57); }

}  // namespace

HeterometrusBodyTask::HeterometrusBodyTask(const MapObject& record, MapData* map_)
    : Character(record) {
    map = map_;
    graph = SheetOf(map, "hmetrus");
    value = 6.0;
    speedX = 0.0;
    speedY = 0.0;
    life = 1300;
    drawLayer = 13;
    cellY = 112;
    hitShape = kHitRect;
    hitX = 64;
    hitY = 8;
    hitWidth = 40;
    hitHeight = 22;
    // x is recomputed from the screen position, as Move does every frame; value, the screen speed,
    // starts at 6 and Entrance brakes it.
    x = screenX + CameraX;
}

HeterometrusBodyTask::~HeterometrusBodyTask() = default;

// Each state's t counts from the frame reset here, and every caller relies on that.
void HeterometrusBodyTask::ChangeState(uint8_t to) {
    state = to;
    frame = 0;
}

// ------------------------------------------------------------ per frame

void HeterometrusBodyTask::Update() {
    // Only states below 13 are interrupted, so the death sequence starts once.
    if (head != nullptr && head->life < 1 && state < 13) ChangeState(13);

    // t is taken before the state runs; after a ChangeState, frame is 0 and is raised at the end
    // of Update, so the next state first sees t = 1, which is why most states act at t == 1. State
    // 13 is entered before this line and so sees t = 0.
    const int32_t t = frame;
    switch (state) {
        case 0: Entrance(); break;
        case 1: CoreFight(t); break;
        case 2: Unfold(t); break;
        case 3: Choose(t); break;
        case 4: Grab(t); break;
        case 5: BackOff(t); break;
        case 6: WindUp(); break;
        case 7: Slam(t); break;
        case 8: Recover(); break;
        case 12: ReturnHome(t); break;
        case 13: HeadDestroyed(t); break;
        case 14: Sag(t); break;
        case 15: SecondBlast(t); break;
        case 16: ChainsBurst(t); break;
        case 17: Collapse(t); break;
        case 18: End(t); break;
        default: break;
    }

    AimFrontClaw();
    Move();
    PoseParts();
    // The chains hang from a point 2 pixels past the neck tip along the head's angle.
    armAnchor[0] = neckTip[0] + 2 * std::cos(headAngle);
    armAnchor[1] = neckTip[1] + 2 * std::sin(headAngle);
    SetTreadCell();
    // From the unfolding on, the chassis can never be worn down; its end comes from the head.
    if (state > 1) life = 1;

    // The chassis pushes the player ahead of it.
    const double playerScreenX = PlayerPosition.x - CameraX;
    // A player 80 pixels into the view past screenX is pushed 10 pixels this frame.
    if (playerScreenX < screenX + 90) PlayerDrift.x += (screenX + 90) - playerScreenX;

    // Life lost this frame drives both the hit sound and the core's tint in Draw.
    damageFlash = static_cast<int8_t>(previousLife - life);
    if (damageFlash > 0) PlayHitSound(static_cast<uint8_t>(damageFlash), frame);
    frame += 1;
    previousLife = life;
    AddToDrawList(*this);
    if (life > 0 && !BossDefeated && !dead) AddToHitList(*this);
}

// Every 40 frames the front claw picks an angle 20 to 65 degrees above the
// horizontal, turns there over 14 frames and fires.
void HeterometrusBodyTask::AimFrontClaw() {
    HeterometrusHandTask* hand = frontClaw.hand.get();
    if (hand == nullptr) return;
    if (!frontClawAiming) {
        hand->mode = HeterometrusHandTask::kIdle;
        return;
    }
    // Uses the global frame, not t. aimStep is a fifteenth of the turn and frames 21 to 34 apply
    // it 14 times. GetRandom(45) returns 0 to 45, so the target lies 20 to 65 degrees up.
    const int32_t m = frame % 40;
    if (m == 20) {
        aimTarget = Deg(-(20 + GetRandom(45)));
        aimStep = (aimTarget - frontClaw.angle) / 15;
        hand->mode = HeterometrusHandTask::kCharge;
    } else if (m >= 21 && m <= 34) {
        frontClaw.angle += aimStep;
    } else if (m == 35) {
        hand->mode = HeterometrusHandTask::kFire;
    }
}

void HeterometrusBodyTask::Move() {
    // value moves the body across the screen, while speedX here moves it vertically.
    screenX += value;
    x = screenX + CameraX;
    y += speedX;
    for (HeterometrusClaw* c : {&backClaw, &frontClaw}) {
        // In the first form both claws are pinned to the body; after it, they move only by their
        // own velocities, which the states set.
        if (firstForm) {
            c->x = x + 28;
            c->y = y + 16;
        } else {
            c->x += c->vx;
            c->y += c->vy;
        }
    }
}

void HeterometrusBodyTask::PoseParts() {
    if (neck != nullptr) {
        // Pose writes the neck's end point into neckTip, which the head, the chains and several
        // states read.
        neck->Pose(neckTip, x + 39, y + 6, neckBaseAngle, neckStepAngle, neckLinkLength);
    }
    if (head != nullptr) {
        head->Attach(neckTip[0], neckTip[1], headAngle);
        head->Update();
    }
    for (HeterometrusClaw* c : {&backClaw, &frontClaw}) {
        HeterometrusHandTask* hand = c->hand.get();
        if (hand == nullptr) continue;
        hand->firstForm = firstForm;
        hand->x = c->x;
        hand->y = c->y;
        hand->angle = c->angle;
        hand->cellY = c->cellY;
        hand->Update();
    }
}

// Treads turn faster with speed, and backward while backing off.
void HeterometrusBodyTask::SetTreadCell() {
    // Forward cycles rows 112, 128, 144 and backward runs 144, 128, 112, changing every n frames.
    auto forward = [this](int32_t n) { return ((frame / n) % 3 + 7) * 16; };
    auto backward = [this](int32_t n) { return (9 - (frame / n) % 3) * 16; };
    if (firstForm) {
        // A speed between -0.1 and 0.1 after the first form, or a slow first form after
        // CurrentLife runs out, leaves the tread cell unchanged.
        if (value <= 1 && CurrentLife > 0) {
            cellY = forward(6);
        } else if (value > 1) {
            cellY = forward(3);
        }
    } else if (value > 1) {
        cellY = forward(3);
    } else if (value > 0.1) {
        cellY = forward(6);
    } else if (value < -1) {
        cellY = backward(3);
    } else if (value < -0.1) {
        cellY = backward(6);
    }
}

// --------------------------------------------------------------- states

void HeterometrusBodyTask::Entrance() {
    if (neck == nullptr) {
        // A failed nothrow allocation leaves the pointer empty and is retried on the next Entrance
        // frame; every user checks for null.
        neck.reset(new (std::nothrow) HeterometrusNeckTask(map, 0.0, 0.0, 0));
        if (neck != nullptr) neck->Update();
    }
    if (head == nullptr) head.reset(new (std::nothrow) HeterometrusHeadTask(map));
    if (backClaw.hand == nullptr) backClaw.hand.reset(new (std::nothrow) HeterometrusHandTask(map));
    if (frontClaw.hand == nullptr)
        frontClaw.hand.reset(new (std::nothrow) HeterometrusHandTask(map));
    // Braking 6 by 0.12 a frame stops the body after about 50 frames.
    if (value > 0) {
        value -= 0.12;
    } else {
        value = 0;
        ChangeState(1);
    }
}

void HeterometrusBodyTask::CoreFight(int32_t t) {
    // A laser leaves the core every 100 frames for as long as this state lasts.
    if (t % 100 == 0) {
        CreateMapObjectTask(
            map, Record(kTypeHeterometrusLaser, 0, TruncToInt(x) + 110, TruncToInt(y) + 27, 32, 6));
    }
    if (life > 0) {
        frontClawAiming = 1;
        return;
    }
    // The core is broken: the body now stands shot-proof while it unfolds.
    frontClawAiming = 0;
    ChangeState(2);
    life = 1;
    shotProof = 1;
    hitX = 80;
    hitY = 8;
    hitWidth = 16;
    hitHeight = 34;
}

void HeterometrusBodyTask::Unfold(int32_t t) {
    if (t < 200) {
        Toward(frontClaw.angle, 0.0, Deg(4));
        // A blast sound every 4 frames for the first 80, then every 16.
        if ((t < 80 && t % 4 == 0) || t % 16 == 0) PlaySE(kSEDestroy);
        if ((t < 80 && t % 2 == 0) || t % 8 == 0) {
            const int32_t ex = TruncToInt(x) + 48 + GetRandom(40);
            const int32_t ey = TruncToInt(y) - 16 + GetRandom(32);
            Explosion(map, drawLayer - 1, ex, ey);
        }
        // From here Move stops pinning the claws, which then keep their own velocities.
        if (t == 100) {
            firstForm = 0;
            value = 0;
        }
    }
    if (t <= 200) return;

    // The neck grows toward length 19 and the claws rise from t 211 and spread from t 221; their
    // places at t 245 become the homes ReturnHome uses.
    frontArmLinks = backArmLinks = 6;
    Toward(neckLinkLength, 19, 1);
    Toward(neckBaseAngle, Deg(-45), Deg(2));
    Toward(neckStepAngle, Deg(20), Deg(2));
    Toward(headAngle, Deg(kHeadRest), Deg(4));
    if (t >= 211) {
        for (HeterometrusClaw* c : {&frontClaw, &backClaw}) {
            if (c->y > neckTip[1] + 64) {
                c->vy = -3;
            } else {
                BrakeUp(c->vy, 0.2);
            }
        }
    }
    if (t >= 221) {
        if (frontClaw.x > neckTip[0] - 32) {
            frontClaw.vx = -2;
        } else {
            BrakeUp(frontClaw.vx, 0.2);
        }
        if (backClaw.x < neckTip[0] + 2) {
            backClaw.vx = 2;
        } else {
            BrakeDown(backClaw.vx, 0.2);
        }
    }
    if (t == 245) {
        frontHome[0] = frontClaw.x;
        frontHome[1] = frontClaw.y;
        backHome[0] = backClaw.x;
        backHome[1] = backClaw.y;
        ChangeState(3);
    }
}

void HeterometrusBodyTask::Choose(int32_t t) {
    // attackBalance tilts the pick: GetRandom(5) gives 0 to 5, and r below the balance backs off
    // (state 5) and lowers it, otherwise the body grabs (state 4) and raises it. At balance 3, r 0
    // to 2 backs off and leaves 2. The ends reset to 3, since at 0 a back-off never happens and at
    // 6 it always does.
    if (t != 1) return;
    const int32_t r = GetRandom(5);
    if (r < attackBalance) {
        state = 5;
        attackBalance = attackBalance == 6 ? 3 : attackBalance - 1;
    } else {
        state = 4;
        attackBalance = attackBalance == 0 ? 3 : attackBalance + 1;
    }
    frame = 0;
}

void HeterometrusBodyTask::Grab(int32_t t) {
    HeterometrusHandTask* back = backClaw.hand.get();
    if (t == 10) {
        backClaw.vx = 1.0;
        backClaw.vy = 1.5;
        frontClaw.vx = -2.0;
        frontClaw.vy = -2.4;
    }
    if (t > 20) {
        // The head lowers 2 degrees a frame while the neck shortens; once level, the back claw
        // stops.
        if (headAngle > 0) {
            headAngle -= Deg(2);
            neckLinkLength -= 0.2;
        } else {
            headAngle = 0;
            backClaw.vx = backClaw.vy = 0;
        }
        if (head != nullptr) {
            if (t <= 79) head->mode = HeterometrusHeadTask::kCharge;
            if (t == 80 || t == 120 || t == 160) head->mode = HeterometrusHeadTask::kFire;
        }
    }

    // The front claw swings out high, then sweeps right across the view,
    // closes and pulls back to the neck.
    HeterometrusClaw& f = frontClaw;
    // Tests run in order: while falling the claw gains speed right; above CameraY + 112 it falls
    // faster; below it, its fall is braked; once stopped it dashes right at 12 until 272 pixels
    // into the view.
    if (t > 20 && t < 200) {
        if (f.vy > 0) f.vx += 0.4;
        if (f.y < CameraY + 112) {
            f.vy += 0.4;
        } else if (f.vy > 0) {
            f.vy -= 0.4;
        } else if (f.x < CameraX + 272) {
            f.vx = 12;
            f.vy = 0;
        } else {
            f.vx = 0;
        }
    } else if (t >= 200) {
        // On frames divisible by 4 closing wins until the cell reaches 166, three steps from open;
        // otherwise the claw accelerates left by 0.16 up to 12, and once past the neck tip brakes
        // by 0.8 a frame while rising.
        if (t % 4 == 0 && f.cellY < 166) {
            f.cellY = CloseStep(f.cellY);
        } else if (f.x > neckTip[0] && f.vx > -12) {
            f.vx -= 0.16;
        } else if (f.x <= neckTip[0] && f.vx < 0) {
            f.vx += 0.8;
            f.vy = -1;
        } else if (f.x <= neckTip[0]) {
            f.vx = f.vy = 0;
            ChangeState(12);
        }
    }

    // The back claw fires two fans of three spreaders.
    if (back == nullptr) return;
    // Each fan turns the back claw through three angles 8 frames apart and fires at each; the
    // second fan runs the angles in reverse.
    if (t >= 11 && t <= 60) {
        back->mode = HeterometrusHandTask::kCharge;
        Toward(backClaw.angle, Deg(t < 40 ? -20 : t <= 47 ? -35 : -75), Deg(6));
        if (t == 40 || t == 48 || t == 56) back->mode = HeterometrusHandTask::kFire;
    } else if (t >= 121 && t <= 170) {
        back->mode = HeterometrusHandTask::kCharge;
        Toward(backClaw.angle, Deg(t < 150 ? -75 : t <= 157 ? -41 : -20), Deg(6));
        if (t == 150 || t == 158 || t == 166) back->mode = HeterometrusHandTask::kFire;
    } else {
        back->mode = HeterometrusHandTask::kIdle;
    }
}

void HeterometrusBodyTask::BackOff(int32_t t) {
    // Starting at -3 and rising 0.1 a frame, the body backs off for about 30 frames with both
    // claws keeping pace.
    if (t == 1) value = -3;
    if (value < 0) value += 0.1;
    if (value >= 0) {
        value = 0;
        ChangeState(6);
    }
    if (neckLinkLength > 14) neckLinkLength -= 0.3;
    backClaw.vx = frontClaw.vx = value;
    Toward(backClaw.angle, 0.0, Deg(2));
    Toward(frontClaw.angle, 0.0, Deg(2));
}

void HeterometrusBodyTask::WindUp() {
    HeterometrusClaw& f = frontClaw;
    HeterometrusClaw& b = backClaw;
    // The body speeds up to 4 while its right edge stays short of 240 on screen; the front claw
    // moves 1 + 1/1.2 times as fast and rises.
    if (screenX + width < 240 && value < 4) {
        value += 0.2;
        f.vy = -1.5;
    } else {
        value = value - 0.2 > 0 ? value - 0.2 : 0.0;
    }
    b.vx = value;
    f.vx = value + value / 1.2;
    if (value >= 0) {
        Toward(f.vy, 0.0, 0.2);
        // Past 240 pixels into the view the front claw winds 18 degrees a frame, clamped at
        // kWoundUp.
        if (f.x > CameraX + 240)
            f.angle = f.angle - Deg(18) < kWoundUp ? kWoundUp : f.angle - Deg(18);
    }
    // speedY = -1 tells Slam the claw is still dropping; frame is reset by hand here, so Slam
    // starts at t 1.
    if (value <= 0 && f.angle == kWoundUp) {
        frame = 0;
        f.angle = Deg(90);
        state = 7;
        speedY = -1;
    }
    // The back claw slides down and right a pixel a frame until 24 below its home, then charges.
    if (b.y < backHome[1] + 24) {
        b.x += 1;
        b.y += 1;
    } else if (b.hand != nullptr) {
        b.hand->mode = HeterometrusHandTask::kCharge;
    }
    Toward(b.angle, Deg(-45), Deg(2));
}

void HeterometrusBodyTask::Slam(int32_t t) {
    if (screenX > 0) {
        if (value > -1.6) value -= 0.2;
    } else if (value < 0) {
        value += 0.1;
    } else {
        value = 0;
        ChangeState(8);
    }
    backClaw.vx = value;

    HeterometrusClaw& f = frontClaw;
    // Without a map the ground is taken at y 240.
    const double ground = map != nullptr ? map->GetGroundHeight(f.x) : 240.0;
    // The claw falls with gravity 0.4 until 48 above the ground; on landing speedY becomes 1 and
    // vy 0, so the thud and the snap to the ground run once.
    if (speedY < 0 && ground > f.y + 48) {
        f.vy += 0.4;
        f.vx = 0;
    } else {
        if (f.vy > 0) {
            f.vy = 0;
            PlaySE(kSEBound);
            speedY = 1;
        }
        f.y = ground - 48;
        // On the ground the claw's speed eases by 0.2 toward the body's.
        f.vx = f.vx <= value ? value : f.vx - 0.2;
    }
    if (f.vx < -0.6 && t % 6 == 0) {
        // Dust from the claw dragged along the street.
        CreateTask(GetRandom(8) + 2, map, kTypeSmallSmoke, TruncToInt(f.x) + 1,
                   TruncToInt(f.y) + 43);
        CreateTask(GetRandom(8) + 2, map, kTypeSmallSmoke, TruncToInt(f.x) - 11,
                   TruncToInt(f.y) + 43);
    }
    if (backClaw.hand != nullptr) {
        HeterometrusHandTask* back = backClaw.hand.get();
        // t runs from 1, so the back claw fires 11 times, at t 10 to 110.
        if (t <= 110) {
            back->mode = t % 10 == 0 ? HeterometrusHandTask::kFire : HeterometrusHandTask::kCharge;
        } else {
            back->mode = HeterometrusHandTask::kIdle;
        }
    }
}

void HeterometrusBodyTask::Recover() {
    HeterometrusClaw& f = frontClaw;
    bool done = false;
    // The claw lifts at 4 while its top plus 16 is below 144 into the view, then its rise is
    // braked to a stop.
    if (f.y + 16 > CameraY + 144) {
        f.vx = 0;
        f.vy = -4;
    } else if (f.vy < 0) {
        f.vy += 0.4;
    } else {
        f.vy = 0;
        done = value == 0 && f.vx == 0;
    }
    Toward(f.angle, 0.0, Deg(9));
    if (f.vx > -4 && f.x > frontHome[0] + 32) {
        f.vx -= 0.4;
    } else if (f.vx < 0 && f.x < frontHome[0] + 32) {
        f.vx += 0.2;
    } else if (f.vx > 0) {
        f.vx = 0;
    }
    // The body drifts right at up to 1.6 while within 20 of the screen's left edge, then brakes to
    // a stop.
    if (screenX < 20 && value < 1.6) {
        value += 0.05;
    } else if (value > 0) {
        value -= 0.1;
    } else if (value < 0) {
        value = 0;
    }
    backClaw.vx = value;
    if (neckLinkLength < 19) neckLinkLength += 0.1;
    // The recovery ends only once the claw has stopped rising and both the body and the claw have
    // stopped moving across.
    if (done) ChangeState(12);
}

void HeterometrusBodyTask::ReturnHome(int32_t t) {
    Toward(headAngle, Deg(kHeadRest), Deg(4));
    Toward(neckLinkLength, 19, 0.5);
    if (t % 4 == 0) frontClaw.cellY = OpenStep(frontClaw.cellY);
    // Velocities set at t 1 cover the distance in 20 frames; at t 21 everything snaps exactly
    // home, discarding any rounding.
    if (t == 1) {
        frontClaw.vx = (frontHome[0] - frontClaw.x) / 20;
        frontClaw.vy = (frontHome[1] - frontClaw.y) / 20;
        backClaw.vx = (backHome[0] - backClaw.x) / 20;
        backClaw.vy = (backHome[1] - backClaw.y) / 20;
    }
    if (t > 20) {
        ChangeState(3);
        headAngle = Deg(kHeadRest);
        neckLinkLength = 19;
        frontClaw.x = frontHome[0];
        frontClaw.y = frontHome[1];
        backClaw.x = backHome[0];
        backClaw.y = backHome[1];
        frontClaw.vx = frontClaw.vy = backClaw.vx = backClaw.vy = 0;
    }
}

void HeterometrusBodyTask::HeadDestroyed(int32_t t) {
    // Runs at t 0 because Update forced this state before taking t.
    if (t == 0) {
        for (HeterometrusClaw* c : {&frontClaw, &backClaw}) {
            c->vx = c->vy = 0;
            if (c->hand != nullptr) c->hand->mode = HeterometrusHandTask::kIdle;
        }
        value = 0;
        speedX = 0;
        // speedY now holds the neck's turn rate: it starts at -2 degrees and rises 1/16 degree a
        // frame, so neckStepAngle falls about 31 degrees in all and the head, at five times that,
        // turns about 155.
        speedY = Deg(-2);
        pxtone_Tune_Stop();
        pxtone_Tune_Release();
        if (head != nullptr) head->mode = HeterometrusHeadTask::kBlast;
        PlaySE(kSEExplode);
        CreateTask(static_cast<int32_t>(BlastColor()), map, kTypeCircleEffect,
                   TruncToInt(neckTip[0]), TruncToInt(neckTip[1]));
        CountBossDefeat(10000);
    }
    // The neck curls as the turn rate runs out.
    if (neckLinkLength < 19) neckLinkLength += 0.3;
    if (speedY < 0) {
        speedY += Deg(0.0625);
    } else {
        speedY = 0;
    }
    neckStepAngle += speedY;
    headAngle = 5 * neckStepAngle + neckBaseAngle;
    // The state is set without resetting frame, so Sag's t starts at 181; the claw's velocities
    // spread its move to (x + 48, y - 24) over 180 frames.
    if (t == 180) {
        state = 14;
        frontClaw.vx = ((x + 48) - frontClaw.x) / 180;
        frontClaw.vy = ((y - 24) - frontClaw.y) / 180;
    }
}

void HeterometrusBodyTask::Sag(int32_t t) {
    // Nothing moves the neck until 40 frames into the sag; the base then climbs 1/4 degree a frame
    // while the turn rate grows toward 1/8 degree.
    if (t > 220) {
        if (neckLinkLength < 19) neckLinkLength += 0.1;
        if (neckBaseAngle < 0) {
            neckStepAngle += speedY;
            if (speedY > 0) neckBaseAngle += Deg(0.25);
            if (speedY < Deg(0.125)) speedY += Deg(0.0625);
            headAngle = 5 * neckStepAngle + neckBaseAngle;
        }
        if (neckBaseAngle >= 0) ChangeState(15);
    }
    Toward(frontClaw.angle, Deg(60), Deg(1));
    Toward(backClaw.angle, 0.0, Deg(1));
    if (t % 8 == 0) frontClaw.cellY = OpenStep(frontClaw.cellY);
    // t 360 is 180 frames after the sag began, when the claw has reached its target.
    if (t == 360) frontClaw.vx = frontClaw.vy = 0;
}

void HeterometrusBodyTask::SecondBlast(int32_t t) {
    if (t == 1) {
        // The base swings back from -6 degrees a frame, easing by 1/4, so it turns 75 degrees over
        // 24 frames.
        speedY = Deg(-6);
        PlaySE(kSEExplode);
        if (head != nullptr) head->mode = HeterometrusHeadTask::kEmbers;
        CreateTask(static_cast<int32_t>(BlastColor()), map, kTypeCircleEffect,
                   TruncToInt(neckTip[0]), TruncToInt(neckTip[1]));
        frontClaw.vx = -6;
        frontClaw.vy = -1;
        backClaw.vx = -3;
        backClaw.vy = -1;
    }
    if (t == 40) ChangeState(16);
    if (speedY < 0) {
        neckBaseAngle += speedY;
        speedY += Deg(0.25);
    }
    headAngle = 5 * neckStepAngle + neckBaseAngle;
    for (HeterometrusClaw* c : {&frontClaw, &backClaw}) {
        // Each claw's leftward or upward speed brakes by 0.2 to 0, and any positive speed stops at
        // once.
        c->vx = c->vx < 0 ? (c->vx + 0.2 > 0 ? 0.0 : c->vx + 0.2) : 0.0;
        c->vy = c->vy < 0 ? (c->vy + 0.2 > 0 ? 0.0 : c->vy + 0.2) : 0.0;
    }
    Toward(frontClaw.angle, 0.0, Deg(10));
}

// The chain of a claw breaks into explosions, one per link.
void HeterometrusBodyTask::BurstChain(const HeterometrusClaw& claw, int8_t& links,
                                      int32_t parameter) {
    PlaySE(kSEDestroy);
    for (int i = 0; i < links; ++i) {
        // Explosions sit at the anchor and evenly spaced points toward the claw, never at the claw
        // itself.
        const double px = armAnchor[0] + i * (claw.x - armAnchor[0]) / links - 16;
        const double py = armAnchor[1] + i * (claw.y - armAnchor[1]) / links - 16;
        Explosion(map, parameter, TruncToInt(px), TruncToInt(py));
    }
    // With one link left, DrawChain draws nothing.
    links = 1;
}

void HeterometrusBodyTask::ChainsBurst(int32_t t) {
    // The head droops to -22.5 degrees; the state then waits until the back claw lies on its
    // floor, which drop sets exactly.
    if (headAngle > Deg(-22.5)) {
        headAngle -= Deg(0.5);
    } else if (backClaw.y >= CameraY + 176) {
        ChangeState(17);
        speedY = 0;
    }
    // Each chain bursts on its own frame, one layer below or above the body, and its claw falls
    // only afterwards.
    if (t == 50) BurstChain(frontClaw, frontArmLinks, drawLayer - 1);
    if (t == 90) BurstChain(backClaw, backArmLinks, drawLayer + 1);

    // The freed claws drop to the street and land with a thud.
    auto drop = [](HeterometrusClaw& c, double floorY) {
        if (c.y >= floorY) return;
        c.vy += 0.1;
        if (c.y + c.vy >= floorY) {
            c.vy = 0;
            c.y = floorY;
            PlaySE(kSEBound);
        }
    };
    if (t > 50) drop(frontClaw, CameraY + 180);
    if (t > 90) drop(backClaw, CameraY + 176);
}

void HeterometrusBodyTask::Collapse(int32_t t) {
    // The turn starts at 1/10 degree on frame 61 and grows 5% a frame up to 9 degrees, until the
    // neck tip sinks to 4 below the body's top.
    if (t == 60) speedY = Deg(0.1);
    if (t <= 60) return;
    if (neckLinkLength > 15) neckLinkLength -= 0.1;
    if (neckStepAngle < Deg(20)) neckStepAngle += Deg(0.25);
    if (neckTip[1] < y + 4) {
        neckBaseAngle += speedY;
        headAngle += 0.9 * speedY;
        if (speedY < Deg(9)) speedY *= 1.05;
    } else {
        PlaySE(kSEBound);
        ChangeState(18);
    }
}

void HeterometrusBodyTask::End(int32_t t) {
    if (t == 20 && head != nullptr) head->mode = HeterometrusHeadTask::kBurst;
    if (t == 60) {
        if (head != nullptr) head->mode = HeterometrusHeadTask::kWreck;
        PlaySE(kSEExplode);
        const int32_t tx = TruncToInt(neckTip[0]);
        const int32_t ty = TruncToInt(neckTip[1]);
        CreateTask(static_cast<int32_t>(BlastColor()), map, kTypeCircleEffect, tx + 24, ty);
        // A grid of 3 columns by 4 rows, 16 pixels apart, with a different parameter for each
        // blast.
        for (int r = 0; r <= 3; ++r) {
            for (int i = 0; i <= 2; ++i)
                Explosion(map, 435 + 360 * i + 10 * r, tx - 8 + 16 * i, ty - 32 + 16 * r);
        }
    }
    // The stage result comes 50 frames after the wreck.
    if (t == 110) CreateTask(0, map, kTypeStageResult, 0, 0);
}

// ----------------------------------------------------------------- draw

// Links between the anchor and the claw, evenly spaced.
void HeterometrusBodyTask::DrawChain(const HeterometrusClaw& claw, int8_t links, bool fromLast) {
    // Draws links - 1 links, leaving out both ends: 6 links give 5 sprites at sixths of the way.
    // fromLast starts at the claw end, so the draw order runs the other way; the -9 centres the
    // 18-pixel cell.
    for (int k = 1; k < links; ++k) {
        const int n = fromLast ? links - k : k;
        const double px = armAnchor[0] + n * (claw.x - armAnchor[0]) / links - 9;
        const double py = armAnchor[1] + n * (claw.y - armAnchor[1]) / links - 9;
        DrawRectGraph(TruncToInt(px) - CameraX, TruncToInt(py) - CameraY, 128, 80, 18, 18, graph, 1,
                      turn);
    }
}

void HeterometrusBodyTask::Draw() {
    const int sx = TruncToInt(x) - CameraX;
    const int sy = TruncToInt(y) - CameraY;

    // Back-to-front order: the back chain and claw dimmed to 150, the neck to 180, then the body
    // at full brightness, with the front chain and claw last and on top.
    SetDrawBrightness(150, 150, 150);
    DrawChain(backClaw, backArmLinks, true);
    if (backClaw.hand != nullptr) backClaw.hand->Draw();

    SetDrawBrightness(180, 180, 180);
    if (neck != nullptr) neck->Draw();

    SetDrawBrightness(255, 255, 255);
    DrawRectGraph(sx + 24, sy - 4, 24, 52, 64, 12, graph, 1, turn);
    if (head != nullptr) head->Draw();
    DrawRectGraph(sx, sy + 32, 0, cellY, 96, 16, graph, 1, turn);
    DrawRectGraph(sx, sy, 0, 64, 112, 48, graph, 1, turn);

    if (firstForm) {
        // The core is tinted by the life lost this frame, and brightness is reset right after it.
        if (damageFlash > 0) BeginHitTint(static_cast<uint8_t>(damageFlash));
        DrawRectGraph(sx + 59, sy, 96, 128, 51, 32, graph, 1, turn);
        SetDrawBrightness(255, 255, 255);
    }

    DrawChain(frontClaw, frontArmLinks, false);
    if (frontClaw.hand != nullptr) frontClaw.hand->Draw();
}

}  // namespace brennic
