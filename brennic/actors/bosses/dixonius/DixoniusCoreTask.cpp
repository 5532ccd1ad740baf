/*
 * The Dixonius core boss as a state machine: Update dispatches on state, then updates its two
 * owned legs and any falling shell pieces, and takes its own position and shell angle from the
 * legs' hips. It then handles death, fires, cycles its glow colour, places its shot-proof
 * collision parts and joins the hit and draw lists. Legs, collision parts and shell pieces are
 * held through unique_ptr and updated by the core itself. The states run entrance, first phase,
 * damage, then walking steps (cartwheel, roll, climb, swing) between the second phase, the side
 * cannon and the beam phase; a life below 1 leads to collapse, break-up, the thrown core and the
 * stage result. Phase changes go through ChangeState so each state restarts its frame count.
 */
#include "actors/bosses/dixonius/DixoniusCoreTask.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "actors/ActorHelpers.h"
#include "actors/bosses/dixonius/DixoniusLegTask.h"
#include "actors/effects/FallingObjectTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

constexpr double kFloorY = 208.0;

// (cx, cy) + R(a)(dx, dy).
void Offset(double* out, double cx, double cy, double a, double dx, double dy) {
    double r[2];
    RotatePoint(r, dx, dy, 0.0, 0.0, a);
    out[0] = cx + r[0];
    out[1] = cy + r[1];
}

std::unique_ptr<OnlyCollisionTask> NewPart(int32_t shape, int32_t w) {
    // The record's parameter carries the hit shape and its width the size.
    auto part = std::make_unique<OnlyCollisionTask>(Record(kTypeHitBox, shape, 0, 0, w, 1));
    part->shotProof = 1;
    return part;
}

// The segment starts at p; its extent is q - p truncated, e.g. p (10, 20), q (15.7, 18.2) gives
// hitWidth 5, hitHeight -1.
void PlaceSegment(OnlyCollisionTask* part, double px, double py, double qx, double qy) {
    part->x = px;
    part->y = py;
    part->hitX = part->hitY = 0;
    part->hitWidth = TruncToInt(qx - px);
    part->hitHeight = TruncToInt(qy - py);
}

void PlaceCircle(OnlyCollisionTask* part, double cx, double cy) {
    part->x = cx;
    part->y = cy;
    part->hitX = part->hitY = 0;
}

// Updates the part and lets it hurt the player this frame.
void Arm(OnlyCollisionTask* part) {
    // Empty slots are skipped.
    if (part == nullptr) return;
    part->Update();
    if (!part->dead) AddToHitList(*part);
}

double Spin() {
    // GetRandom(1) picks the sign; the size is pi divided by 45 plus GetRandom(30), in radians a
    // frame.
    const double sign = GetRandom(1) == 0 ? 1.0 : -1.0;
    return sign * kPi / (45 + GetRandom(30));
}

}  // namespace

DixoniusCoreTask::DixoniusCoreTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "dixonius");
    drawLayer = 13;
    hitShape = kHitCircle;
    hitX = hitY = 0;
    hitWidth = 22;
    hitHeight = 0;
    cellX = 0;
    cellY = 80;
    width = height = 32;
    // The first phase ends at 2600, the walking cycle changes at 1600, and below 1 the core
    // collapses.
    life = 4600;
    fireballRecord = Record(kTypeSmallFireBall, 112, 0, 0, 0, 0);
    // The beam target starts at the middle of the 320-pixel view.
    beamTargetX = CameraX + 160;
}

DixoniusCoreTask::~DixoniusCoreTask() = default;

bool DixoniusCoreTask::HasShellPieces() const {
    for (const auto& piece : shellPieces) {
        if (piece != nullptr) return true;
    }
    return false;
}

void DixoniusCoreTask::SetLegModes(uint8_t mode) {
    for (const auto& leg : legs) {
        if (leg != nullptr) leg->mode = mode;
    }
}

// The new state's first update sees t = 1 (the counter goes up at the end
// of this update).
void DixoniusCoreTask::ChangeState(uint8_t to) {
    state = to;
    frame = 0;
}

void DixoniusCoreTask::TurnOtherHip(double degrees) {
    DixoniusLegTask* pivot = Pivot();
    DixoniusLegTask* other = Other();
    double out[2];
    // Turns the other leg's hip around the pivot's hip, so the body pivots on one leg.
    RotatePoint(out, other->hip[0], other->hip[1], pivot->hip[0], pivot->hip[1], degrees * kDeg);
    other->hip[0] = out[0];
    other->hip[1] = out[1];
}

void DixoniusCoreTask::BeamTargetRule() {
    // Speed moves 0.14 a frame toward the player's x + 10 within about ±1.6; at the cap it drops
    // 0.14 and climbs back, e.g. 1.62 goes to 1.48, then 1.62 again.
    if (beamTargetX < PlayerPosition.x + 10 && speedX < 1.6) {
        speedX += 0.14;
    } else if (speedX > -1.6) {
        speedX -= 0.14;
    }
    beamTargetX += speedX;
}

void DixoniusCoreTask::CreateHitParts() {
    for (std::unique_ptr<OnlyCollisionTask>& part : shellParts) {
        // Only empty slots are filled, so the per-frame calls from Entrance allocate each part
        // once.
        if (part == nullptr) part = NewPart(kHitSegment, 1);
    }
    for (std::unique_ptr<OnlyCollisionTask>& part : shellBalls) {
        if (part == nullptr) part = NewPart(kHitCircle, 16);
    }
    for (std::unique_ptr<OnlyCollisionTask>& part : beamParts) {
        if (part == nullptr) part = NewPart(kHitSegment, 1);
    }
}

// A fireball from the muzzle (mx, my) at the player, turned by degrees.
void DixoniusCoreTask::FireballAt(double mx, double my, double degrees) {
    double aim[2];
    // The aim point is the player's x + 10 position turned around the muzzle by the given degrees.
    Offset(aim, mx, my, degrees * kDeg, PlayerPosition.x + 10 - mx, PlayerPosition.y - my);
    MapObject r = fireballRecord;
    r.x = TruncToInt(mx) - 7;
    r.y = TruncToInt(my) - 7;
    // w and h receive the turned aim point, shifted by 7 like the position.
    r.w = TruncToInt(aim[0]) - 7;
    r.h = TruncToInt(aim[1]) - 7;
    CreateMapObjectTask(map, r);
}

void DixoniusCoreTask::Fire() {
    // Mode 1: on frames where frame % 3 is 1, one fireball from each shell end 28 px from the
    // centre, spread by GetRandom(90) - 45 degrees.
    if (fireMode == 1 && frame % 3 == 1) {
        for (int s : {-28, 28}) {
            double m[2];
            Offset(m, x, y, shellAngle, s, 0);
            FireballAt(m[0], m[1], GetRandom(90) - 45);
        }
    } else if (fireMode == 2 && frame % 12 == 0) {
        double m[2];
        Offset(m, x, y, shellAngle, frame % 24 == 0 ? 28 : -28, 0);
        for (int a = -40; a <= 40; a += 20) FireballAt(m[0], m[1], a);
    }
    for (int i = 0; i < 2; ++i) {
        // Only a cannon in state 2 fires, on even frames; cannon 1 sits on the opposite side and
        // aims 180 degrees further round.
        if (sideCannon[i] != 2 || frame % 2 != 0) continue;
        double p[2];
        Offset(p, x, y, shellAngle, 0, 64 * i - 32);
        const int32_t direction = TruncToInt(shellAngle / kDeg + (i == 1 ? 180.0 : 0.0));
        CreateTask(direction, map, kTypeDixoniusBullet, TruncToInt(p[0]), TruncToInt(p[1]));
        if (frame % 4 == 0) PlaySE(kSELight);
    }
}

void DixoniusCoreTask::Glow() {
    // Every fourth frame two neighbouring colour components trade places, pair (i, i + 1 mod 3).
    if (frame % 4 != 0) return;
    const int i = GetRandom(2);
    std::swap(glowColor[i], glowColor[(i + 1) % 3]);
}

void DixoniusCoreTask::PlaceHitParts() {
    // Four shell edges in shell coordinates, each from (±50, ±12) to (±18, ±24).
    static const int kShell[4][4] = {
        {-50, -12, -18, -24}, {50, -12, 18, -24}, {-50, 12, -18, 24}, {50, 12, 18, 24}};
    for (int i = 0; i < 4; ++i) {
        if (shellParts[i] == nullptr) continue;
        double p[2], q[2];
        Offset(p, x, y, shellAngle, kShell[i][0], kShell[i][1]);
        Offset(q, x, y, shellAngle, kShell[i][2], kShell[i][3]);
        PlaceSegment(shellParts[i].get(), p[0], p[1], q[0], q[1]);
        Arm(shellParts[i].get());
    }
    for (int i = 0; i < 2; ++i) {
        if (shellBalls[i] == nullptr) continue;
        double c[2];
        Offset(c, x, y, shellAngle, 0, i == 0 ? -18 : 18);
        PlaceCircle(shellBalls[i].get(), c[0], c[1]);
        Arm(shellBalls[i].get());
    }
    // The beam only hurts while it fires (mode 3).
    if (beamMode != 3) return;
    for (int k = 0; k < 3; ++k) {
        if (beamParts[k] == nullptr) continue;
        // 2 * beamTargetX - x mirrors the core through the target, the same end DrawBeam uses; the
        // three segments lie 4 px apart.
        const double qx = TruncToInt(x - 2 * (x - beamTargetX)) - 4 + 4 * k;
        const double qy = TruncToInt(y + 2 * (PlayerPosition.y - y));
        PlaceSegment(beamParts[k].get(), x - 4 + 4 * k, y + 32, qx, qy);
        Arm(beamParts[k].get());
    }
}

void DixoniusCoreTask::Update() {
    // State 1 has no case and does nothing.
    switch (state) {
        case 0: Entrance(); break;
        case 2: Cartwheel(); break;
        case 3: Roll(); break;
        case 4: FirstPhase(); break;
        case 5: FirstDamage(); break;
        case 6: SecondPhase(); break;
        case 7: SecondDamage(); break;
        case 8: OpenSideCannon(); break;
        case 9: Climb(); break;
        case 10: Swing(); break;
        case 11: BeamPhase(); break;
        case 12: Collapse(); break;
        case 13: Thrown(); break;
        case 14: End(); break;
        default: break;
    }

    for (const auto& leg : legs) {
        if (leg == nullptr) continue;
        // Each leg is told which leg is the pivot before it updates.
        leg->pivotLeg = static_cast<uint8_t>(activeLeg);
        leg->Update();
    }
    for (const auto& piece : shellPieces) {
        // A piece that has fallen to y 360 stops updating but stays owned, so HasShellPieces still
        // holds.
        if (piece != nullptr && piece->y < 360) piece->Update();
    }
    // The body is the line between the hips; the core sits at its middle.
    if (legs[0] != nullptr && legs[1] != nullptr && !HasShellPieces()) {
        x = (legs[0]->hip[0] + legs[1]->hip[0]) / 2;
        y = (legs[0]->hip[1] + legs[1]->hip[1]) / 2;
        // The angle of the hip-to-hip vector measured from (100, 0).
        shellAngle = GetVectorAngle(100.0, 0.0, legs[1]->hip[0] - legs[0]->hip[0],
                                    legs[1]->hip[1] - legs[0]->hip[1]);
    }

    // Below 1 life all weapons go quiet every frame.
    if (life < 1) {
        for (uint8_t& g : muzzleGlow) g = 0;
        beamMode = 0;
        sideCannon[0] = sideCannon[1] = 0;
        fireMode = 0;
        // Explosions come every 8 frames only until the shell breaks up.
        if (frame % 8 == 0 && !HasShellPieces()) {
            PlaySE(kSEDestroy);
            for (int i = 0; i < 4; ++i) {
                Explosion(map, drawLayer - 1, TruncToInt(x) + GetRandom(32) - 32,
                          TruncToInt(y) + GetRandom(32) - 32);
            }
        }
        // previousLife is above 0 only on the first frame below 1, so the tune stops and the
        // points are counted once.
        if (previousLife > 0) {
            pxtone_Tune_Stop();
            pxtone_Tune_Release();
            CountBossDefeat(10000);
        }
    }

    Fire();
    // The cell wraps through 0..224 in 32-pixel steps, eight cells.
    if (cellX < 0) cellX = 224;
    if (cellX >= 256) cellX = 0;
    Glow();
    // After death the parts keep their last place and are no longer armed.
    if (life > 0) PlaceHitParts();

    // Example: life 4600 to 4597 gives 3, which plays hit2 on an even frame; a negative value
    // plays nothing.
    damageFlash = static_cast<int8_t>(previousLife - life);
    if (damageFlash > 0) PlayHitSound(static_cast<uint8_t>(damageFlash), frame);
    frame += 1;
    previousLife = life;
    if (life > 0 && !dead) AddToHitList(*this);
    AddToDrawList(*this);
}

// ---------------------------------------------------------------- states

void DixoniusCoreTask::Entrance() {
    // Legs are made on the first entrance frame, 80 px either side of the view's middle.
    if (legs[0] == nullptr) legs[0].reset(new DixoniusLegTask(map, CameraX + 80));
    if (legs[1] == nullptr) legs[1].reset(new DixoniusLegTask(map, CameraX + 240));
    CreateHitParts();
    // It lowers itself into the arena by flex steps.
    if (frame % 60 == 30) {
        // Frames 30, 90, ... 390 give seven lowering steps, then 450 and 510 two raising ones.
        if (frame < 420) {
            SetLegModes(DixoniusLegTask::kFlexLower);
        } else if (frame < 540) {
            SetLegModes(DixoniusLegTask::kFlexHigher);
        }
    }
    // Fireballs start 30 frames before the first phase.
    if (frame == 570) fireMode = 1;
    if (frame == 600) {
        state = 4;
        frame = -1;  // the first phase starts at t 0
    }
}

void DixoniusCoreTask::FirstPhase() {
    if (!turn) {
        // The core cell turns three times round before the twin lasers.
        if (frame % 3 == 0) {
            // One revolution is 8 steps of 3 frames; reaching 256 counts a turn, and Update wraps
            // the cell to 0, the cell whose glow spots face up.
            cellX += 32;
            if (cellX >= 256) volleyCounter += 1;
        }
        if (volleyCounter >= 3) {
            muzzleGlow[0] = muzzleGlow[1] = 1;
            turn = 1;
            volleyCounter = 0;
        }
    } else {
        if (volleyCounter == 30) {
            const int32_t left = TruncToInt(x - 10), right = TruncToInt(x + 8);
            const int32_t top = TruncToInt(y) - 9, aimY = TruncToInt(y) - 109;
            // Two lasers 100 px upward and 173 px out to each side, from the up-facing muzzles.
            laserRecord = Record(kTypeAimLaser, 104, left, top, left - 173, aimY);
            CreateMapObjectTask(map, laserRecord);
            laserRecord = Record(kTypeAimLaser, 104, right, top, right + 173, aimY);
            CreateMapObjectTask(map, laserRecord);
            for (uint8_t& g : muzzleGlow) g = 0;
            PlaySE(kSELaser);
        }
        // The laser fires at count 30 and turning resumes at 40.
        if (volleyCounter == 40) {
            turn = 0;
            volleyCounter = 0;
        } else {
            volleyCounter += 1;
        }
    }

    // A 240-frame beam cycle: 150 aiming, 36 charging, 54 firing; each sound plays once on
    // entering its mode.
    const int b = frame % 240;
    if (b < 150) {
        beamMode = 1;
    } else if (b < 186) {
        if (beamMode != 2) PlaySE(kSEAccumulate2);
        beamMode = 2;
    } else {
        if (beamMode != 3) PlaySE(kSELaser3);
        beamMode = 3;
    }
    if (beamMode == 1 || beamMode == 2) BeamTargetRule();

    // The life is looked at only while the beam aims.
    if (life <= 2600 && beamMode == 1) {
        // Clearing the beam and glow here keeps them from showing during the damage state.
        beamMode = 0;
        turn = 0;
        volleyCounter = 0;
        for (uint8_t& g : muzzleGlow) g = 0;
        ChangeState(5);
    }
}

void DixoniusCoreTask::FirstDamage() {
    if (frame % 8 == 0) {
        PlaySE(kSEDestroy);
        // Explosions land in a box from x - 64 to x + 32 and y - 40 to y + 8.
        Explosion(map, drawLayer - 1, TruncToInt(x) + GetRandom(96) - 64,
                  TruncToInt(y) + GetRandom(48) - 40);
    }
    if (frame == 80) {
        fireMode = 0;
        // A random leg becomes the pivot for the cartwheel that leads into the second phase.
        activeLeg = static_cast<int8_t>(GetRandom(1));
        ChangeState(2);
        nextState = 6;
    }
}

void DixoniusCoreTask::Cartwheel() {
    SetLegModes(DixoniusLegTask::kCarried);
    const double c = CameraX + 160;
    // The step direction is fixed on the first frame from which side of the middle the pivot
    // stands.
    if (frame == 1) stepDirection = Pivot()->x >= c ? 1 : -1;
    const double d = stepDirection;
    // Frames 1..30 turn the hip 1/3 degree each (10 degrees), frames 71..86 turn it -6.25 each
    // (-100), a net -90 degrees with frames 31..70 holding still.
    if (frame <= 30) {
        Other()->TurnFromHip(-3 * d * kDeg);
        TurnOtherHip(d / 3);
        Other()->TurnFromHip(d / 3 * kDeg);
    } else if (frame >= 71 && frame <= 86) {
        TurnOtherHip(-6.25 * d);
        Other()->TurnFromHip(-6.25 * d * kDeg);
        if (frame == 86) PlaySE(kSEQuake);
    } else if (frame >= 87) {
        stepDirection = 0;
        SetLegModes(DixoniusLegTask::kRest);
        ChangeState(nextState);
        // Set after ChangeState so that a low life sends the next cartwheel's end to the side
        // cannon.
        if (life <= 1600) nextState = 8;
    }
}

void DixoniusCoreTask::Roll() {
    SetLegModes(DixoniusLegTask::kCarried);
    const double c = CameraX + 160;
    if (frame == 1) {
        // Leg 1 is chosen when its y is not below leg 0's.
        activeLeg = legs[1]->y <= legs[0]->y ? 1 : 0;
        stepDirection = x <= c ? -1 : 1;
    }
    const double d = stepDirection;
    // 60 frames of 1.5 degrees swing the hip 90 degrees, then 20 frames of 4.5 degrees turn the
    // leg another 90.
    if (frame < 61) {
        TurnOtherHip(1.5 * d);
        Other()->TurnFromHip(1.5 * d * kDeg);
    } else if (frame <= 80) {
        Other()->TurnFromHip(4.5 * d * kDeg);
    } else {
        stepDirection = 0;
        SetLegModes(DixoniusLegTask::kRest);
        ChangeState(nextState);
    }
}

void DixoniusCoreTask::SecondPhase() {
    const double c = CameraX + 160;
    fireMode = 2;
    // This clears cannons opened in the side-cannon state, which keep firing through the walk
    // until here.
    if (frame == 30) sideCannon[0] = sideCannon[1] = 0;
    if (!turn) {
        // The core cell turns toward the arena's middle; five stops at the
        // side looks arm the laser volley.
        if (frame % 3 == 0) {
            // The cell turns toward the view's middle; cells 64 and 192 are the side-facing looks
            // with their own glow spots.
            cellX += x >= c ? -32 : 32;
            if (cellX < 0) cellX = 224;
            if (cellX >= 256) cellX = 0;
            if (cellX == 64 || cellX == 192) volleyCounter += 1;
        }
        if (volleyCounter >= 5) {
            for (uint8_t& g : muzzleGlow) g = 1;
            turn = 1;
            volleyCounter = 0;
        }
    } else {
        if (volleyCounter == 30) {
            const int32_t x0 = cellX == 64 ? TruncToInt(x) - 6 : TruncToInt(x) + 6;
            const bool right = x - CameraX >= 160;
            const int32_t dx = right ? -100 : 100;
            const int32_t iy = TruncToInt(y);
            // Two lasers 300 px up and down, leaning 100 px toward the middle, plus a third laser
            // whose parameter sign follows the side.
            laserRecord = Record(kTypeAimLaser, 204, x0, iy - 11, x0 + dx, iy - 311);
            CreateMapObjectTask(map, laserRecord);
            laserRecord = Record(kTypeAimLaser, 204, x0, iy + 9, x0 + dx, iy + 309);
            CreateMapObjectTask(map, laserRecord);
            const int32_t lx =
                cellX == 64 ? TruncToInt(x) + (right ? 4 : 8) : TruncToInt(x) + (right ? -16 : -12);
            laserRecord = Record(kTypeVLLaser, right ? -204 : 204, lx, iy - 3, 40, 6);
            CreateMapObjectTask(map, laserRecord);
            for (uint8_t& g : muzzleGlow) g = 0;
            PlaySE(kSELaser);
        }
        if (volleyCounter == 40) {
            volleyCount += 1;
            turn = 0;
            volleyCounter = 0;
        } else {
            volleyCounter += 1;
        }
    }

    if (life < 1) {
        ChangeState(12);
    } else if (life <= 1600) {
        // Trace from 1600 down: nextState 6 goes to damage, side cannon, climb and swing, which
        // sets 3; three volleys then roll into the beam phase, whose end cartwheels back here with
        // nextState 8, so three volleys later the side cannon opens again.
        if (nextState == 3 || nextState == 8) {
            if (volleyCount == 3) {
                fireMode = 0;
                volleyCount = 0;
                // nextState is read before ChangeState; a roll then leads to the beam phase.
                const uint8_t to = nextState;
                ChangeState(to);
                if (to == 3) nextState = 11;
            }
        } else {
            turn = 0;
            volleyCounter = 0;
            volleyCount = 0;
            for (uint8_t& g : muzzleGlow) g = 0;
            ChangeState(7);
        }
    }
}

void DixoniusCoreTask::SecondDamage() {
    if (frame % 8 == 0) {
        PlaySE(kSEDestroy);
        Explosion(map, drawLayer - 1, TruncToInt(x) + GetRandom(48) - 40,
                  TruncToInt(y) + GetRandom(96) - 64);
    }
    // 120 frames of explosions, then the side cannon opens.
    if (frame == 120) ChangeState(8);
}

void DixoniusCoreTask::OpenSideCannon() {
    const double c = CameraX + 160;
    if (frame == 1) {
        // The cannon on the arena's inner side.
        int i, offset;
        // The choice from side and shell-angle sign picks the cannon facing the middle; the charge
        // effect sits 32 px toward it.
        if (x >= c) {
            i = shellAngle > 0 ? 1 : 0;
            offset = -32;
        } else {
            i = shellAngle > 0 ? 0 : 1;
            offset = 32;
        }
        sideCannon[i] = 1;
        CreateTask(static_cast<int32_t>(GetColor(231, 165, 99)), map, kTypeCircleChargeEffect,
                   TruncToInt(x) + offset, TruncToInt(y));
        PlaySE(kSEAccumulate2);
    }
    if (frame == 40) {
        // Cannon 1 only glows in Draw; 2 also fires in Fire.
        for (int8_t& cannon : sideCannon) {
            if (cannon == 1) cannon = 2;
        }
    }
    if (frame == 80) {
        fireMode = 0;
        ChangeState(9);
        nextState = 6;
    }
}

void DixoniusCoreTask::Climb() {
    const double c = CameraX + 160;
    if (frame == 1) {
        // The lower leg pivots; the upper hip swings over it.
        activeLeg = legs[1]->y > legs[0]->y ? 1 : 0;
        stepDirection = x > c ? 1 : -1;
        Pivot()->mode = DixoniusLegTask::kFlexHigher;
        Other()->mode = DixoniusLegTask::kCarried;
        // speedX is reused as the vertical distance between hips, the radius of the swing.
        speedX = Pivot()->hip[1] - Other()->hip[1];
    }
    const double d = stepDirection;
    if (frame <= 90) {
        DixoniusLegTask* pivot = Pivot();
        // The other hip circles the pivot from straight above, 1 degree a frame, 90 degrees in
        // all; the leg turns -1 a frame plus -3 from frame 61, -180 degrees in all.
        Offset(Other()->hip, pivot->hip[0], pivot->hip[1], -d * frame * kDeg, 0, -speedX);
        Other()->TurnFromHip(-d * kDeg);
        if (frame >= 61) Other()->TurnFromHip(-3 * d * kDeg);
    } else {
        stepDirection = 0;
        SetLegModes(DixoniusLegTask::kRest);
        ChangeState(10);
        // The leg just swung becomes the pivot for the swing.
        activeLeg = static_cast<int8_t>(activeLeg ^ 1);
    }
}

void DixoniusCoreTask::Swing() {
    const double c = CameraX + 160;
    if (frame == 1) {
        stepDirection = Pivot()->x < c ? -1 : 1;
        Other()->mode = DixoniusLegTask::kCarried;
        // speedX is reused as the horizontal hip distance, the radius of the swing.
        speedX = Other()->hip[0] - Pivot()->hip[0];
    }
    // The pivot leg lowers partway through the swing.
    if (frame == 30) Pivot()->mode = DixoniusLegTask::kFlexLower;
    const double d = stepDirection;
    if (frame <= 90) {
        DixoniusLegTask* pivot = Pivot();
        // The other hip circles the pivot from level, 90 degrees over 90 frames.
        Offset(Other()->hip, pivot->hip[0], pivot->hip[1], d * frame * kDeg, speedX, 0);
        Other()->TurnFromHip(d * kDeg);
        if (frame >= 61) Other()->TurnFromHip(3 * d * kDeg);
    } else {
        SetLegModes(DixoniusLegTask::kRest);
        ChangeState(nextState);
        // The swing returns to the second phase (nextState 6 from the side cannon) and the next
        // exit from it is a roll.
        nextState = 3;
    }
}

void DixoniusCoreTask::BeamPhase() {
    const double c = CameraX + 160;
    // frame starts at 1, so aiming begins on frames 1, 91, 181...; five shots at 56, 146, 236, 326
    // and 416, and frame 451 leaves.
    const int m = frame % 90;
    if (m == 1) {
        if (frame == 1) {
            fireMode = 1;
            volleyCount = 0;
            beamTargetX = c;
            speedX = 0.0;
        }
        if (volleyCount == 5) {
            volleyCount = 0;
            volleyCounter = 0;
            fireMode = 0;
            beamMode = 0;
            activeLeg = static_cast<int8_t>(GetRandom(1));
            ChangeState(2);
            nextState = 6;
        } else {
            beamMode = 1;
        }
    } else if (m == 20) {
        PlaySE(kSEAccumulate2);
        beamMode = 2;
    } else if (m == 56) {
        PlaySE(kSELaser3);
        volleyCount += 1;
        beamMode = 3;
    }
    if (beamMode == 1 || beamMode == 2) {
        BeamTargetRule();
    } else if (beamMode == 3) {
        // While firing the target creeps 0.56 px a frame toward the player.
        speedX = beamTargetX < PlayerPosition.x + 10 ? 0.56 : -0.56;
        beamTargetX += speedX;
    }
    if (life < 1) ChangeState(12);
}

void DixoniusCoreTask::Collapse() {
    SetLegModes(DixoniusLegTask::kBreakUp);
    const double c = CameraX + 160;
    if (frame == 1) {
        // If the current pivot sits below 120 the other leg becomes the pivot.
        if (Pivot()->y > 120) activeLeg = static_cast<int8_t>(activeLeg ^ 1);
        speedY = -2.0;
        // param and value are reused to hold the other hip's start.
        param = Other()->hip[0];
        value = Other()->hip[1];
        // The rate falls 0.1 a frame until its size reaches 4: 3.0 takes about 70 frames and 2.0
        // about 60, so the hips later turn the other way at about 4 degrees.
        speedX = value > 120 ? 3.0 : 2.0;  // degrees a frame
    }
    // The turning sense follows which side of the middle and which height the other hip started
    // from.
    const bool s = (param < c && value > 120) || (param >= c && value <= 120);
    const double rate = s ? -speedX : speedX;
    const double drift = s ? 1.5 : -1.5;
    DixoniusLegTask* pivot = Pivot();
    DixoniusLegTask* other = Other();
    // From 160 the other hip circles the pivot; from 210 the pivot also circles the other, so both
    // ends spin.
    if (frame >= 160) TurnOtherHip(rate);
    if (frame >= 210) {
        double out[2];
        RotatePoint(out, pivot->hip[0], pivot->hip[1], other->hip[0], other->hip[1], rate * kDeg);
        pivot->hip[0] = out[0];
        pivot->hip[1] = out[1];
    }
    // The whole body drifts 1.5 px a frame and rises from -2 px a frame under 0.1 gravity, peaking
    // after 20 frames.
    if (frame >= 211) {
        for (const auto& leg : legs) {
            leg->hip[0] += drift;
            leg->hip[1] += speedY;
        }
        speedY += 0.1;
    }
    if (frame < 260) {
        pivot->TurnFromHip(0.0);
        other->TurnFromHip(0.0);
        if (frame < 210 && std::fabs(speedX) < 4.0) speedX -= 0.1;
    }
    // At 260 the shell breaks and the core is thrown.
    if (frame == 260) BreakUp();
}

void DixoniusCoreTask::BreakUp() {
    const double c = CameraX + 160;
    // Each call makes a piece at a turned offset and its mirror through the core centre; they fly
    // outward at 1/12 of the offset plus 2 px upward, the mirror turned by pi.
    auto pair = [&](int slot, double dx, double dy, int cx, int cy, int w, int h) {
        double p[2];
        Offset(p, x, y, shellAngle, dx, dy);
        const double mirror[2] = {2 * x - p[0], 2 * y - p[1]};
        if (shellPieces[slot] == nullptr) {
            const double spin = Spin();
            shellPieces[slot].reset(new FallingObjectTask(graph, TruncToInt(p[0]), TruncToInt(p[1]),
                                                          cx, cy, w, h, drawLayer, (p[0] - x) / 12,
                                                          (p[1] - y) / 12 - 2, shellAngle, spin));
        }
        if (shellPieces[slot + 1] == nullptr) {
            const double spin = Spin();
            shellPieces[slot + 1].reset(new FallingObjectTask(
                graph, TruncToInt(mirror[0]), TruncToInt(mirror[1]), cx, cy, w, h, drawLayer,
                (x - p[0]) / 12, (y - p[1]) / 12 - 2, shellAngle + kPi, spin));
        }
    };
    // Two shell halves 32 px left and right, then two smaller pieces 24 px above and below.
    pair(0, -32, 0, 0, 118, 64, 52);
    pair(2, 0, -24, 80, 116, 32, 24);
    PlaySE(kSEExplode);
    CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect, TruncToInt(x),
               TruncToInt(y));
    ChangeState(13);
    // The core flies away from the middle and upward, using its thrown cell.
    speedX = x < c ? -1.5 : 1.5;
    cellX = 80;
    cellY = 144;
    speedY = -4.0;
}

void DixoniusCoreTask::Thrown() {
    x += speedX;
    y += speedY;
    // An upward explosion every 9 frames.
    if (frame % 9 == 0) CreateTask(1, map, kTypeExplodeUp, TruncToInt(x) - 16, TruncToInt(y) - 16);
    // The core spins 3.5 degrees per pixel of horizontal speed.
    coreAngle += 3.5 * speedX * kDeg;
    if (y + 16 >= kFloorY) {
        // Falling faster than 2 bounces with speed divided by -1.8, e.g. 3.6 becomes -2; slower it
        // rolls, losing 2% a frame until below 0.05.
        if (speedY > 2) {
            speedY = speedY / -1.8;
            y = kFloorY - 16;
        } else {
            speedX *= 0.98;
            speedY = 0.0;
            y = kFloorY - 16;
            if (std::fabs(speedX) < 0.05) {
                speedX = 0.0;
                ChangeState(14);
            }
        }
    } else {
        speedY += 0.2;
    }
    // Walls at 48 and 272 px into the view reflect it.
    if (x + 16 >= CameraX + 272 || x - 16 <= CameraX + 48) speedX = -speedX;
}

void DixoniusCoreTask::End() {
    // Two explosions every fourth frame for the first 60 frames.
    if (frame < 60 && frame % 4 == 0) {
        PlaySE(kSEDestroy);
        for (int i = 0; i < 2; ++i) {
            Explosion(map, drawLayer - 1, TruncToInt(x) + GetRandom(31) - 32,
                      TruncToInt(y) + GetRandom(31) - 32);
        }
    }
    if (frame == 60) PlaySE(kSEExplode);
    // Frames 61, 64, 67 and 70 each add a circle effect.
    if (frame >= 61 && frame <= 70 && frame % 3 == 1) {
        drawLayer = 0;  // never drawn
        CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect,
                   TruncToInt(x), TruncToInt(y));
    }
    if (frame == 120) {
        dead = 1;
        // The stage result follows 50 frames after the last effect.
        CreateTask(0, map, kTypeStageResult, 0, 0);
    }
}

// ------------------------------------------------------------------ draw

void DixoniusCoreTask::Draw() {
    // Legs are drawn first so the shell and core cover them.
    for (const auto& leg : legs) {
        if (leg != nullptr) leg->Draw();
    }
    const int sx = TruncToInt(x) - CameraX, sy = TruncToInt(y) - CameraY;
    if (!HasShellPieces())
        DrawRectGraphRotated(sx, sy, 0, 5, 128, 70, 1.0, shellAngle, graph, 1, 0);
    // Only the core cell takes the hit tint; a negative flash shows none.
    const uint8_t flash = damageFlash > 0 ? static_cast<uint8_t>(damageFlash) : 0;
    BeginHitTint(flash);
    DrawRectGraphRotated(sx, sy, cellX, cellY, 32, 32, 1.0, coreAngle, graph, 1, 0);
    EndHitTint(flash);

    const int t = frame;
    const unsigned int glow = GetColor(glowColor[0], glowColor[1], glowColor[2]);
    // The radius alternates between 3 and 6 every two frames.
    const int glowRadius = 3 + 3 * ((t / 2) % 2);
    static const int kGlow0[3][2] = {{-9, -6}, {9, -6}, {0, 10}};
    static const int kGlow64[3][2] = {{-6, -9}, {-6, 9}, {10, 0}};
    static const int kGlow192[3][2] = {{6, -9}, {6, 9}, {-10, 0}};
    // Muzzle spots exist only for cells 0, 64 and 192, the cells that fire lasers; other cells
    // show no glow.
    const int(*spots)[2] = cellX == 0     ? kGlow0
                           : cellX == 64  ? kGlow64
                           : cellX == 192 ? kGlow192
                                          : nullptr;
    for (int i = 0; i < 3 && spots != nullptr; ++i) {
        if (!muzzleGlow[i]) continue;
        DrawCircle(TruncToInt(x + spots[i][0]) - CameraX, TruncToInt(y + spots[i][1]) - CameraY,
                   glowRadius, glow, 1);
    }
    for (int i = 0; i < 2; ++i) {
        if (sideCannon[i] == 0) continue;
        double p[2];
        Offset(p, x, y, shellAngle, 0, 64 * i - 32);
        DrawCircle(TruncToInt(p[0]) - CameraX, TruncToInt(p[1]) - CameraY,
                   2 * (i + 2) * ((t / 2) % 2 + 1), GetColor(231, 165, 99), 1);
    }
    DrawBeam();
}

void DixoniusCoreTask::DrawBeam() {
    if (beamMode == 0) return;
    const unsigned int colour = GetColor(231, 165, 99);
    const int t = frame;
    const int g = (t / 2) % 2;
    // The same mirror of the core through the target as the beam's collision segments.
    const int bx = TruncToInt(2 * beamTargetX - x) - CameraX;
    const int by = TruncToInt(2 * PlayerPosition.y - y) - CameraY;
    const int sx = TruncToInt(x) - CameraX;
    const int sy = TruncToInt(y + 32) - CameraY;
    auto quad = [&](int alpha, int half) {
        SetDrawBlendMode(KIT_BLEND_ADD, alpha);
        DrawQuadShape(sx - half, sy, sx + half, sy, bx + half, by, bx - half, by, colour, 1);
    };
    if (beamMode == 3) {
        const int l = 3 * g + 9;
        // The firing beam is five additive layers, alpha 48 up to 240, half-widths narrowing by 2
        // from 9 or 12.
        for (int k = 0; k < 5; ++k) quad(48 + 48 * k, l - 2 * k);
    } else {
        // Aiming and charging show a single quad of half-width 2 or 4 at alpha 128.
        quad(128, 2 * g + 2);
    }
    if (beamMode == 2 || beamMode == 3) {
        for (int k = 0; k < 3; ++k) {
            SetDrawBlendMode(KIT_BLEND_ADD, 48 + 48 * k);
            // The charge glow is three circles of radius 3, 5 and 7, doubled on alternate pairs of
            // frames.
            DrawCircle(sx, sy, (2 * k + 3) * (g + 1), colour, 1);
        }
    }
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
