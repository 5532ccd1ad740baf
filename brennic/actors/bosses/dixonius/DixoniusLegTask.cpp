/*
 * Builds the leg's shape each frame from one anchor and keeps its hit boxes on it. The anchor is
 * the joint, or a planted foot during a flex step; knees, feet and hip are then found by turning
 * fixed offsets by the four joint angles. Update runs the mode the core set: rest makes the hit
 * parts, a flex step turns the thighs over 40 frames, and the break-up spawns falling pieces. It
 * then rebuilds the shape, pushes it back inside the arena in rest and flex modes, places the hit
 * parts and copies the joint into x and y. TurnFromHip instead rebuilds the shape outward from the
 * hip.
 */
#include "actors/bosses/dixonius/DixoniusLegTask.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include "actors/ActorHelpers.h"
#include "actors/effects/FallingObjectTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// base + R(a)(dx, dy): the offset turned clockwise by a, added to base.
void Offset(double* out, const double* base, double a, double dx, double dy) {
    double r[2];
    RotatePoint(r, dx, dy, 0.0, 0.0, a);
    out[0] = base[0] + r[0];
    out[1] = base[1] + r[1];
}

// A shot-proof extra hit box of the leg.
std::unique_ptr<OnlyCollisionTask> NewPart(int32_t shape, int32_t w) {
    auto part = std::make_unique<OnlyCollisionTask>(Record(kTypeHitBox, shape, 0, 0, w, 1));
    part->shotProof = 1;
    return part;
}

// A segment part from p to q: its position is p, its size the difference.
void PlaceSegment(OnlyCollisionTask* part, const double* p, const double* q) {
    // q minus p may be negative, so hitWidth and hitHeight are signed and give the segment's
    // direction as well as its length.
    part->x = p[0];
    part->y = p[1];
    part->hitX = part->hitY = 0;
    part->hitWidth = TruncToInt(q[0] - p[0]);
    part->hitHeight = TruncToInt(q[1] - p[1]);
}

// Random sign, and a magnitude of pi/45 down to pi/75 radians, since DxLib's GetRandom(30) returns
// 0 to 30 inclusive; that is 4 to 2.4 degrees a turn.
double Spin() {
    const double sign = GetRandom(1) == 0 ? 1.0 : -1.0;
    return sign * kPi / (45 + GetRandom(30));
}

}  // namespace

DixoniusLegTask::DixoniusLegTask(MapData* map_, int32_t x_)
    : Character(Record(kTypePart, 0, x_, -148, 0, 0)) {
    map = map_;
    graph = SheetOf(map, "dixonius");
    life = 1;
    // CameraX + 160 is the arena's middle, so a leg built at CameraX + 100 gets side 0.
    side = x_ < CameraX + 160 ? 0 : 1;
    joint[0] = x_;
    joint[1] = -148.0;
    // The right leg's four angles mirror the left leg's about the vertical.
    if (side == 0) {
        thighAngle1 = -30 * kDeg;
        shinAngle1 = -90 * kDeg;
        thighAngle2 = 210 * kDeg;
        shinAngle2 = -90 * kDeg;
    } else {
        thighAngle1 = 30 * kDeg;
        shinAngle1 = 90 * kDeg;
        thighAngle2 = 150 * kDeg;
        shinAngle2 = 90 * kDeg;
    }
    // The shape is complete from the start, so the core can read the hips
    // before the leg's first update.
    ShapeFromAnchor();
}

DixoniusLegTask::~DixoniusLegTask() = default;

// Once any piece exists the leg counts as broken: Draw shows nothing and BreakUp spawns no more
// pieces and stops its explosions.
bool DixoniusLegTask::HasPieces() const {
    for (const auto& piece : pieces) {
        if (piece != nullptr) return true;
    }
    return false;
}

// Only empty slots are filled, so the calls from Update each rest frame while slot 0 is empty
// never replace live parts; slot 5 stays empty.
void DixoniusLegTask::CreateHitParts() {
    for (int i = 0; i < 4; ++i) {
        if (hitParts[i] == nullptr) hitParts[i] = NewPart(kHitSegment, 1);
    }
    if (hitParts[4] == nullptr) hitParts[4] = NewPart(kHitCircle, 10);
}

// Order matters: the joint comes from the hip, the knees from the joint and the feet from the
// knees, each step reading the point just computed.
void DixoniusLegTask::TurnFromHip(double angle) {
    thighAngle1 += angle;
    shinAngle1 += angle;
    thighAngle2 += angle;
    shinAngle2 += angle;
    Offset(joint, hip, shinAngle1, 0, -16);
    Offset(knee1, joint, thighAngle1, 0, -24);
    Offset(knee2, joint, thighAngle2, 0, -24);
    Offset(foot1, knee1, shinAngle1, 0, -24);
    Offset(foot2, knee2, shinAngle2, 0, -24);
}

void DixoniusLegTask::FlexStep() {
    const double c = CameraX + 160;
    if (plantedFoot == 0) {
        // Smaller y is higher on screen, so kFlexLower plants the lower foot and kFlexHigher the
        // higher one; the choice is made once, at the step's first frame.
        const bool foot1Higher = foot1[1] <= foot2[1];
        if (mode == kFlexLower) {
            plantedFoot = foot1Higher ? 2 : 1;
        } else {
            plantedFoot = foot1Higher ? 1 : 2;
        }
    }
    // Over the 40 frames the planted thigh turns 120 degrees and the other 240; the call that
    // raises frame to 40 also ends the step below.
    if (frame < 40) {
        // The planted branch's thigh turns 3 degrees a frame, the other 6;
        // the lower-foot step turns toward the arena's middle.
        double sign = joint[0] >= c ? -1.0 : 1.0;
        if (mode == kFlexHigher) sign = -sign;
        double& planted = plantedFoot == 1 ? thighAngle1 : thighAngle2;
        double& other = plantedFoot == 1 ? thighAngle2 : thighAngle1;
        planted += sign * 3 * kDeg;
        other += sign * 6 * kDeg;
        frame += 1;
    }
    if (frame >= 40) {
        plantedFoot = 0;
        mode = kRest;
        // Only the leg whose side matches the core's active leg plays the landing sound, so one
        // step gives one thud.
        if (side == static_cast<int8_t>(pivotLeg)) PlaySE(kSEBound);
        frame = 0;
    }
}

void DixoniusLegTask::BreakUp() {
    plantedFoot = 0;
    const bool pivot = side == static_cast<int8_t>(pivotLeg);
    // Pieces appear once, when frame reaches 210 on the pivot leg or 160 on the other, and only if
    // none exist yet.
    if (!HasPieces() && frame == (pivot ? 210 : 160)) {
        PlaySE(kSEExplode);
        CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect,
                   TruncToInt(joint[0]), TruncToInt(joint[1]));
        auto piece = [&](int slot, const double* at, int cx, int cy, int w, int h, double vx,
                         double vy, double angle) {
            // A filled slot is left alone, so a piece is never replaced.
            if (pieces[slot] != nullptr) return;
            const double spin = Spin();
            pieces[slot].reset(new FallingObjectTask(graph, TruncToInt(at[0]), TruncToInt(at[1]),
                                                     cx, cy, w, h, 12, vx, vy, angle, spin));
        };
        piece(0, joint, 160, 0, 32, 34, 0.0, -1.0, shinAngle1);
        const double* knees[2] = {knee1, knee2};
        const double thighs[2] = {thighAngle1, thighAngle2};
        const double shins[2] = {shinAngle1, shinAngle2};
        for (int b = 0; b < 2; ++b) {
            const double mid[2] = {(knees[b][0] + joint[0]) / 2, (knees[b][1] + joint[1]) / 2};
            // Each piece flies outward at 1/8 of its offset from the joint, with 1 added upward: a
            // knee 24 pixels straight below the joint gets vy = 24/8 - 1 = 2.
            piece(1 + 2 * b, mid, 208, 0, 10, 32, (mid[0] - joint[0]) / 8,
                  (mid[1] - joint[1]) / 8 - 1, thighs[b]);
            piece(2 + 2 * b, knees[b], 134, 0, 20, 48, (knees[b][0] - joint[0]) / 8,
                  (knees[b][1] - joint[1]) / 8 - 1, shins[b]);
        }
    }
    // Until the pieces exist, a small explosion lands every 8 frames, 8 to 24 pixels up and left
    // of the joint.
    if (!HasPieces() && frame % 8 == 0) {
        Explosion(map, 12, TruncToInt(x) + GetRandom(16) - 24, TruncToInt(y) + GetRandom(16) - 24);
    }
    // The leg updates its own pieces and stops each one once it falls below y 360; a stopped piece
    // still counts for HasPieces.
    for (const auto& p : pieces) {
        if (p != nullptr && p->y < 360) p->Update();
    }
    frame += 1;
}

// With a foot planted, the +24 offsets walk back from that foot to its knee and the joint; the
// free branch is then built down from the joint. The hip always comes last, at +16, undoing the
// -16 TurnFromHip uses, so the hip and the joint stay consistent.
void DixoniusLegTask::ShapeFromAnchor() {
    if (plantedFoot == 1) {
        Offset(knee1, foot1, shinAngle1, 0, 24);
        Offset(joint, knee1, thighAngle1, 0, 24);
    } else if (plantedFoot == 2) {
        Offset(knee2, foot2, shinAngle2, 0, 24);
        Offset(joint, knee2, thighAngle2, 0, 24);
    }
    if (plantedFoot != 1) {
        Offset(knee1, joint, thighAngle1, 0, -24);
        Offset(foot1, knee1, shinAngle1, 0, -24);
    }
    if (plantedFoot != 2) {
        Offset(knee2, joint, thighAngle2, 0, -24);
        Offset(foot2, knee2, shinAngle2, 0, -24);
    }
    Offset(hip, joint, shinAngle1, 0, 16);
}

void DixoniusLegTask::KeepInsideArena() {
    // The arena spans 48 to 272 pixels right of the camera.
    const double left = CameraX + 48, right = CameraX + 272;
    // A later test replaces an earlier one.
    double s = 0.0;
    if (foot1[0] < left) s = left - foot1[0];
    if (foot2[0] < left) s = left - foot2[0];
    if (foot1[0] > right) s = right - foot1[0];
    if (foot2[0] > right) s = right - foot2[0];
    // All six points move by the same x shift, so the shape keeps its form; y is never changed.
    for (double* p : {foot1, foot2, knee1, knee2, joint, hip}) p[0] += s;
}

void DixoniusLegTask::PlaceHitParts() {
    const double* knees[2] = {knee1, knee2};
    const double shins[2] = {shinAngle1, shinAngle2};
    for (int b = 0; b < 2; ++b) {
        for (int j = 0; j < 2; ++j) {
            OnlyCollisionTask* part = hitParts[2 * b + j].get();
            if (part == nullptr) continue;
            // Two parallel segments per shin, 5 pixels to one side and 4 to the other, running
            // from 24 above the knee point to 2 below it along the shin.
            Offset(partFrom, knees[b], shins[b], -5 + 9 * j, -24);
            Offset(partTo, knees[b], shins[b], -5 + 9 * j, 2);
            PlaceSegment(part, partFrom, partTo);
        }
    }
    if (hitParts[4] != nullptr) {
        double c[2];
        Offset(c, joint, shinAngle1, 0, 3);
        hitParts[4]->x = c[0];
        hitParts[4]->y = c[1];
        hitParts[4]->hitX = hitParts[4]->hitY = 0;
    }
    for (const auto& part : hitParts) {
        if (part == nullptr) continue;
        part->Update();
        if (!part->dead) AddToHitList(*part);
    }
}

void DixoniusLegTask::Update() {
    switch (mode) {
        case kRest:
            if (hitParts[0] == nullptr) CreateHitParts();
            // Frame is cleared on every rest frame, so a flex step starts counting from 0.
            frame = 0;
            break;
        case kFlexLower:
        case kFlexHigher: FlexStep(); break;
        case kBreakUp: BreakUp(); break;
        default:  // carried: the core moves the hip and turns the joints
            break;
    }
    ShapeFromAnchor();
    // Carried and breaking legs are never clamped, so the core's placement of the hip stands.
    if (mode == kRest || mode == kFlexLower || mode == kFlexHigher) KeepInsideArena();
    if (!BossDefeated) PlaceHitParts();
    // x and y follow the joint; BreakUp's explosions read them.
    x = joint[0];
    y = joint[1];
}

void DixoniusLegTask::Draw() {
    if (HasPieces()) return;
    auto cell = [&](double cx, double cy, int sx, int sy, int w, int h, double angle) {
        DrawRectGraphRotated(TruncToInt(cx) - CameraX, TruncToInt(cy) - CameraY, sx, sy, w, h, 1.0,
                             angle, graph, 1, 0);
    };
    // Each thigh cell sits midway between the joint and its knee, and each shin cell on its knee.
    cell((knee1[0] + joint[0]) / 2, (knee1[1] + joint[1]) / 2, 208, 0, 10, 32, thighAngle1);
    cell(knee1[0], knee1[1], 134, 0, 20, 48, shinAngle1);
    cell((knee2[0] + joint[0]) / 2, (knee2[1] + joint[1]) / 2, 208, 0, 10, 32, thighAngle2);
    cell(knee2[0], knee2[1], 134, 0, 20, 48, shinAngle2);
    cell(joint[0], joint[1], 160, 0, 32, 34, shinAngle1);
}

}  // namespace brennic
