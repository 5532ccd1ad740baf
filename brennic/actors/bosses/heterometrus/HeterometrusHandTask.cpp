#include "actors/bosses/heterometrus/HeterometrusHandTask.h"

#include <new>

#include "actors/ActorHelpers.h"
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

// Segment ends of parts 0..3 relative to the centre before the turn; the
// y values are offsets from -h/2 (top jaw) or +h/2 (bottom jaw).
struct JawSpan {
    double px, py, qx, qy;
};
constexpr JawSpan kOpen[2] = {{23, 1, 37, 4}, {38, 5, 46, 11}};
constexpr JawSpan kClosed[2] = {{16, 9, 22, 3}, {12, 24, 15, 10}};

void Offset(double* out, double cx, double cy, double a, double dx, double dy) {
    RotatePoint(out, cx + dx, cy + dy, cx, cy, a);
}

int32_t HeightOfCell(int32_t cellY) {
    switch (cellY) {
        case 48: return 48;
        case 96: return 64;
        case 166: return 68;
        default: return 36;
    }
}

}  // namespace

HeterometrusHandTask::HeterometrusHandTask(MapData* map_)
    : Character(Record(kTypePart, 0, 0, 0, 96, 36)) {
    map = map_;
    graph = SheetOf(map, "hmclaw");
    drawLayer = 13;
    cellX = 0;
    cellY = 6;
}

HeterometrusHandTask::~HeterometrusHandTask() = default;

// The two middle cells have no part layout of their own; the first of them
// uses the open claw's and the second the closed claw's, so the parts stay
// on the claw while it closes or opens.
void HeterometrusHandTask::PlaceHitPart(int index) {
    if (index < 0 || index > 4 || hitParts[index] == nullptr) return;
    OnlyCollisionTask* part = hitParts[index].get();
    if (index == 4) {
        Offset(pointA, x, y, angle, 18, 0);
        part->x = pointA[0];
        part->y = pointA[1];
        part->hitX = part->hitY = 0;
        return;
    }
    const int32_t half = height / 2;
    const JawSpan& span = (cellY == 6 || cellY == 48) ? kOpen[index % 2] : kClosed[index % 2];
    // Parts 0 and 1 are the top jaw, 2 and 3 its mirror below.
    const double sign = index < 2 ? 1.0 : -1.0;
    const double base = index < 2 ? -half : half;
    Offset(pointA, x, y, angle, span.px, base + sign * span.py);
    Offset(pointB, x, y, angle, span.qx, base + sign * span.qy);
    part->x = pointA[0];
    part->y = pointA[1];
    part->hitX = part->hitY = 0;
    part->hitWidth = TruncToInt(pointB[0] - pointA[0]);
    part->hitHeight = TruncToInt(pointB[1] - pointA[1]);
}

void HeterometrusHandTask::Update() {
    Offset(pointA, x, y, angle, 32, 0);
    speedX = pointA[0];
    speedY = pointA[1];
    if (mode == kCharge) {
        if (frame % 2 == 0) {
            glowCellY += 32;
            if (glowCellY == 192) glowCellY = 96;
        }
    } else if (mode == kFire) {
        // The spreader flies along the claw: its angle counts from straight up.
        CreateMapObjectTask(map,
                            Record(kTypeHeterometrusSpreader, TruncToInt((angle + kPi / 2) * 1000),
                                   TruncToInt(speedX), TruncToInt(speedY), 1, firstForm ? -1 : 1));
        PlaySE(kSEMissile);
        mode = kIdle;
    }
    height = HeightOfCell(cellY);

    for (int i = 0; i < 5; ++i) {
        if (hitParts[i] != nullptr) continue;
        hitParts[i].reset(new (std::nothrow) OnlyCollisionTask(
            i == 4 ? Record(kTypeHitBox, kHitCircle, 0, 0, 12, 12)
                   : Record(kTypeHitBox, kHitSegment, 0, 0, 0, 0)));
        if (hitParts[i] != nullptr) hitParts[i]->shotProof = 1;
    }
    if (!BossDefeated) {
        for (int i = 0; i < 5; ++i) {
            PlaceHitPart(i);
            OnlyCollisionTask* part = hitParts[i].get();
            if (part == nullptr) continue;
            part->Update();
            if (!part->dead) AddToHitList(*part);
        }
    }
    frame += 1;
}

void HeterometrusHandTask::Draw() {
    DrawRectGraphRotated(TruncToInt(x) - CameraX, TruncToInt(y) - CameraY, cellX, cellY, 96, height,
                         1.0, angle, graph, 1, turn);
    if (mode == kCharge) {
        DrawRectGraphRotated(TruncToInt(speedX) - CameraX, TruncToInt(speedY) - CameraY, 96,
                             glowCellY, 32, 32, 1.0, 0.0, graph, 1, 0);
    }
}

}  // namespace brennic
