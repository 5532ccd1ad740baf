/*
 * Keeps the scorpion's stinger head on the neck tip and runs whatever mode the body has written
 * into it. Attach sets the head's position and angle. Each Update then runs the current mode: a
 * glow while charging, a single laser on fire, or explosions and smoke during the death stages.
 * Update also creates the five segment hit parts if they are missing. Once the head has turned to
 * a positive angle while alive, Update places those parts and takes the damage they report off
 * life. The life lost in a frame drives both the hit sound and the hit tint in Draw.
 */
#include "actors/bosses/heterometrus/HeterometrusHeadTask.h"

#include <new>
#include <utility>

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

// Matches the header's previousLife default, so the first Update sees no damage flash.
constexpr int32_t kLife = 2100;

// Segment ends of the five hit parts, relative to the centre before the turn.
struct PartSpan {
    double px, py, qx, qy;
};
constexpr PartSpan kParts[5] = {
    {-33, -11, -12, 20},  {-10, 20, 31, 2},   {2, -19, 31, 0},
    {-33, -12, -20, -20}, {-19, -20, 1, -20},
};

// (cx, cy) + R(a)(dx, dy).
void Offset(double* out, double cx, double cy, double a, double dx, double dy) {
    RotatePoint(out, cx + dx, cy + dy, cx, cy, a);
}

}  // namespace

HeterometrusHeadTask::HeterometrusHeadTask(MapData* map_)
    : Character(Record(kTypePart, 0, 0, 0, 70, 44)) {
    map = map_;
    graph = SheetOf(map, "hmetrus");
    drawLayer = 13;
    cellX = cellY = 0;
    life = kLife;
}

HeterometrusHeadTask::~HeterometrusHeadTask() = default;

void HeterometrusHeadTask::Attach(double tipX, double tipY, double a) {
    double o[2];
    // The tip offset (-11, 10) is turned by the angle, and the head's centre is placed that far
    // back from the tip; with a = 0 the centre lands at the tip plus (11, -10).
    Offset(o, 0.0, 0.0, a, -11, 10);
    param = o[0];
    value = o[1];
    x = tipX - o[0];
    y = tipY - o[1];
    angle = a;
}

void HeterometrusHeadTask::RunMode() {
    const int32_t ix = TruncToInt(x);
    const int32_t iy = TruncToInt(y);
    // One explosion at a random point around the head (x drawn first).
    auto blast = [&](int spanX, int offX) {
        // DxLib's GetRandom(n) returns 0..n inclusive, so with (64, 48) the x offset spans
        // -48..16; the y offset always spans -48..16 too.
        const int32_t ex = ix + GetRandom(spanX) - offX;
        const int32_t ey = iy + GetRandom(64) - 48;
        Explosion(map, drawLayer - 1, ex, ey);
    };
    switch (mode) {
        case kCharge:
            if (frame % 4 == 0) {
                const int i = GetRandom(2);
                // The index i can be 0, 1 or 2, and (i + 1) % 3 wraps to 0 when i is 2; the three
                // channels only trade places, so the glow keeps the same set of values.
                std::swap(glowColor[i], glowColor[(i + 1) % 3]);
            }
            break;
        case kFire:
            // The laser starts 34 right and 3 below the unturned centre; resetting to idle makes
            // each fire order yield exactly one laser.
            CreateMapObjectTask(map, Record(kTypeVLLaser, 204, ix + 34, iy + 3, 32, 6));
            PlaySE(kSELaser);
            mode = kIdle;
            break;
        case kBlast:
            if (frame % 4 == 0) {
                blast(64, 48);
                blast(64, 48);
            }
            if (frame % 8 == 0) PlaySE(kSEDestroy);
            break;
        case kEmbers:
            if (frame % 8 == 0) blast(64, 48);
            break;
        case kBurst:
            if (frame % 4 == 0) {
                PlaySE(kSEDestroy);
                for (int i = 0; i < 3; ++i) blast(48, 32);
            }
            break;
        case kWreck:
            // Switches once to the wrecked sprite cell; later frames leave it there.
            if (cellX == 0) cellX = 80;
            if (frame % 4 == 0) {
                const int32_t sx = ix + GetRandom(48) - 32;
                const int32_t sy = iy + GetRandom(64) - 48;
                CreateTask(15, map, kTypeSmallSmoke, sx, sy);
            }
            break;
        default: break;
    }
}

// Each part is a segment between two turned points; the damage it took
// since its last update comes off the head's life.
void HeterometrusHeadTask::PlaceHitParts() {
    for (int i = 0; i < 5; ++i) {
        OnlyCollisionTask* part = hitParts[i].get();
        if (part == nullptr) continue;
        Offset(pointA, x, y, angle, kParts[i].px, kParts[i].py);
        Offset(pointB, x, y, angle, kParts[i].qx, kParts[i].qy);
        part->x = pointA[0];
        part->y = pointA[1];
        part->hitX = part->hitY = 0;
        part->hitWidth = TruncToInt(pointB[0] - pointA[0]);
        part->hitHeight = TruncToInt(pointB[1] - pointA[1]);
        part->Update();
        if (!part->dead) AddToHitList(*part);
        // Damage is subtracted whether or not the part is dead.
        life -= part->damage;
    }
}

void HeterometrusHeadTask::Update() {
    RunMode();
    for (std::unique_ptr<OnlyCollisionTask>& part : hitParts) {
        if (part == nullptr)
            part.reset(new (std::nothrow)
                           OnlyCollisionTask(Record(kTypeHitBox, kHitSegment, 0, 0, 0, 0)));
    }
    // Once set, vulnerable is never cleared here, so lowering the head again does not stop it
    // taking hits.
    if (angle > 0 && life > 0) vulnerable = 1;
    // At zero life the parts are no longer placed or listed, so the head stops taking damage.
    if (vulnerable && life > 0) PlaceHitParts();

    Offset(muzzle, x, y, angle, 34, 3);
    // The flash is the life lost since the previous frame; it is zero or negative when the head
    // took no damage.
    damageFlash = static_cast<int8_t>(previousLife - life);
    if (damageFlash > 0) PlayHitSound(static_cast<uint8_t>(damageFlash), frame);
    frame += 1;
    previousLife = life;
}

void HeterometrusHeadTask::Draw() {
    if (damageFlash > 0 && life > 0) BeginHitTint(static_cast<uint8_t>(damageFlash));
    DrawRectGraphRotated(TruncToInt(x) - CameraX, TruncToInt(y) - CameraY, cellX, cellY, 70, 44,
                         1.0, angle, graph, 1, turn);
    // Restores full brightness so the tint only colours the head sprite.
    if (damageFlash > 0) SetDrawBrightness(255, 255, 255);
    if (mode == kCharge) {
        // The glow radius alternates between 6 and 9, switching every two frames.
        DrawCircle(TruncToInt(muzzle[0]) - CameraX, TruncToInt(muzzle[1]) - CameraY,
                   6 + 3 * ((frame / 2) % 2), GetColor(glowColor[0], glowColor[1], glowColor[2]),
                   1);
    }
}

}  // namespace brennic
