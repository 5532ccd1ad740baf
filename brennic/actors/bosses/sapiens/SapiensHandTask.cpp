/*
 * Moves one hand as a pendulum: each frame the state set by the body shifts the pivot and angle,
 * and the drawn centre is placed 25 pixels from the pivot along the angle. Three owned circle
 * boxes follow rotated offsets from the pivot and pass their damage to the hand's life. At 1600
 * life the hand cracks, and at 0 a 100-frame destruction ends in six falling pieces. Idle holds
 * frame, finger step and pivot speeds at zero, so each commanded state counts from a fresh frame.
 */
#include "actors/bosses/sapiens/SapiensHandTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "actors/effects/FallingObjectTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

constexpr double kTopY = 96.0;         // a rising hand stops here
constexpr double kSlamBottom = 288.0;  // a slam stops here
constexpr int32_t kCrackLife = 1600;
constexpr int32_t kDeathFrames = 100;
constexpr int32_t kCrackFrames = 80;

// Finger-run target columns by step, left hand then right hand.
constexpr double kTargets[2][5] = {{192, 128, 192, 128, 64}, {128, 192, 128, 192, 256}};

// Lands exactly on the target, so checks such as angle < kPi / 2 in Chase stop once it arrives.
void Toward(double& v, double target, double step) {
    if (v < target) {
        v = v + step < target ? v + step : target;
    } else if (v > target) {
        v = v - step > target ? v - step : target;
    }
}

}  // namespace

SapiensHandTask::SapiensHandTask(MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypePart, 0, x_, y_, 96, 50)) {
    map = map_;
    graph = SheetOf(map, "sapiens");
    drawLayer = 13;
    life = 3000;
    previousLife = 3000;
    cellX = 0;
    cellY = 400;
    brightness = 192;
    // Any x beyond 160 makes the right hand; the pivot comes from the side, not from x_.
    side = x_ > 160 ? 1 : 0;
    pivotX = side ? 273.0 : 48.0;
    pivotY = 184.0;
    angle = side ? kPi / 4 : -kPi / 4;
    // Example: the right hand hangs at pi/4, so x = 273 - 25 * 0.707 = 255.3 and y = 184 + 17.7 =
    // 201.7; the left one's x is 65.7.
    x = pivotX - 25 * std::sin(angle);
    y = pivotY + 25 * std::cos(angle);
}

SapiensHandTask::~SapiensHandTask() = default;

double SapiensHandTask::GroundAt(double gx) const {
    return map != nullptr ? map->GetGroundHeight(gx) : 240.0;
}

// Steps 0..4 and 5..9 map to the same five columns, so firing at step 7 stays on the column
// reached at step 2.
double SapiensHandTask::FingerTarget() const { return kTargets[side][fingerStep % 5]; }

// Lifts the pivot until 96, where the hand turns idle. A hand beyond its wall-side column (64 or
// 256) is pulled back 0.5 a frame, and the angle swings upright one degree a frame.
void SapiensHandTask::Rise(double step) {
    if (pivotY > kTopY) {
        pivotY -= step;
    } else {
        handState = kHandIdle;
    }
    if (side == 0) {
        if (pivotX < 64) pivotX = pivotX + 0.5 < 64 ? pivotX + 0.5 : 64;
    } else {
        if (pivotX > 256) pivotX = pivotX - 0.5 > 256 ? pivotX - 0.5 : 256;
    }
    Toward(angle, 0.0, kDegree);
}

void SapiensHandTask::Slam() {
    // The first slam frame has frame 1 when the hand was idle the frame before, since idle holds
    // frame at 0 and Update adds 1. The hand kicks up at 4, then falls, gaining 0.5 a frame up to
    // 8.
    if (frame == 1) {
        pivotSpeedY = -4.0;
    } else if (pivotSpeedY < 8 && pivotY < kSlamBottom) {
        pivotSpeedY += 0.5;
    }
    if (pivotY >= kSlamBottom) {
        pivotY = kSlamBottom;
        pivotSpeedY = 0.0;
        handState = kHandIdle;
    }
    // The palm meets the floor: a thud as it arrives, then the floor is
    // pushed down by as much as the palm sinks into it.
    const double g = GroundAt(pivotX);
    const double palm = pivotY + 32;
    // Plays when the palm is at or above the ground and this frame's move will reach it.
    if (g >= palm && g <= palm + pivotSpeedY) PlaySE(kSEQuake);
    // Example: a pivot clamped at 288 puts the palm at 320; with ground at 300 the signal is 20.
    if (palm >= g) StageSignals[5] = palm - g;
}

// Keeps the pivot no lower than 24 above the ground at x 160. The arm first swings out horizontal
// while drifting outward 1 a frame. The pivot then walks toward the player's centre: 1.5 a frame
// outward up to 288 or 32, otherwise inward at 1.2 less the last damage value.
void SapiensHandTask::Chase() {
    if (GroundAt(160) - 24 < pivotY) pivotY -= 0.5;
    const double px = PlayerPosition.x + 10;
    if (side == 1) {
        if (angle < kPi / 2) {
            Toward(angle, kPi / 2, 3 * kDegree);
            pivotX += 1;
        } else if (pivotX - 32 < px) {
            if (pivotX < 288) pivotX += 1.5;
        } else {
            pivotX -= 1.2 - damage;
            if (pivotX > 288) pivotX = 288;
        }
    } else {
        if (angle > -kPi / 2) {
            Toward(angle, -kPi / 2, 3 * kDegree);
            pivotX -= 1;
        } else if (px < pivotX + 32) {
            if (pivotX > 32) pivotX -= 1.5;
        } else {
            pivotX += 1.2 - damage;
            if (pivotX < 32) pivotX = 32;
        }
    }
}

// The speed sign is chosen once per run, so FingerRun only has to see the pivot reach or pass the
// target.
void SapiensHandTask::FingerStart() {
    handState = kHandFingerRun;
    if (fingerStep == 0) targetsShown = 1;
    if (fingerStep == 5) {
        handState = kHandIdle;
        return;
    }
    pivotSpeedX = FingerTarget() > pivotX ? 4.0 : -4.0;
}

void SapiensHandTask::FireRow() {
    // One of the four columns stays open; the outer column on the wall side
    // never does.
    int32_t gap = GetRandom(3);
    while ((gap == 0 && pivotX < 160) || (gap == 3 && pivotX > 160)) gap = GetRandom(3);
    // Records start 36 left of the pivot and step 16: at pivot 128 their x are 92, 108, 124 and
    // 140, each 26 below the pivot.
    for (int i = 0; i < 4; ++i) {
        if (i == gap) continue;
        CreateMapObjectTask(map, Record(kTypeFlashBullet, 7, TruncToInt(pivotX + 16 * i - 36),
                                        TruncToInt(pivotY + 26), 24, 24));
    }
    PlaySE(kSEFlash);
}

// Left-hand trace: run to 192, fire at frame 20, leave at 30; run to 128, the same; run to 192,
// fire at 40, leave at 50; run to 128, fire at 20 and hide the targets; run to 64, leave at 10
// without firing; then FingerStart sees step 5 and turns idle.
void SapiensHandTask::FingerRun() {
    if (fingerStep <= 4) {
        const double target = FingerTarget();
        if ((pivotSpeedX > 0 && pivotX >= target) || (pivotSpeedX <= 0 && pivotX <= target)) {
            pivotX = target;
            fingerStep += 5;
            frame = 0;
            pivotSpeedX = 0.0;
        }
        return;
    }
    const int32_t fireAt = fingerStep == 7 ? 40 : 20;
    if (fingerStep != 9 && frame == fireAt) {
        FireRow();
        if (fingerStep == 8) targetsShown = 0;
    }
    const int32_t endAt = fingerStep == 7 ? 50 : (fingerStep == 9 ? 10 : 30);
    if (frame == endAt) {
        fingerStep -= 4;
        handState = kHandFingerStart;
    }
}

void SapiensHandTask::RunState() {
    switch (handState) {
        case kHandIdle:
            frame = 0;
            fingerStep = 0;
            pivotSpeedX = pivotSpeedY = 0.0;
            break;
        case kHandRise: Rise(1.0); break;
        case kHandSlam: Slam(); break;
        case kHandChase: Chase(); break;
        // The pivot moves back toward its wall side: 0.8 a frame while beyond 64 or 256, 1.3 while
        // beyond 96 or 224. It rises twice as fast as in kHandRise.
        case kHandReturn:
            if (side == 0) {
                if (pivotX > 64) pivotX -= 0.8;
                if (pivotX > 96) pivotX -= 0.5;
            } else {
                if (pivotX < 256) pivotX += 0.8;
                if (pivotX < 224) pivotX += 0.5;
            }
            Rise(2.0);
            break;
        case kHandFingerStart: FingerStart(); break;
        case kHandFingerRun: FingerRun(); break;
        default: break;
    }
}

// Offsets of -32..0 on each axis from the two radius-16 boxes.
void SapiensHandTask::FingerExplosions() {
    for (int i = 0; i < 2; ++i) {
        if (boxes[i] == nullptr) continue;
        const int32_t ex = TruncToInt(boxes[i]->x) + GetRandom(32) - 32;
        const int32_t ey = TruncToInt(boxes[i]->y) + GetRandom(32) - 32;
        Explosion(map, drawLayer - 1, ex, ey);
    }
}

// Builds six falling pieces that the hand owns and keeps updating. The palm flies outward; four
// 26x16 pieces stacked at the pivot and a 20x14 piece above them fly away from the hand's centre.
// Each gets an extra 2 upward and a spin of pi/45 to pi/75 a frame, signed by its horizontal
// speed.
void SapiensHandTask::BreakUp() {
    const int32_t cx = side ? 352 : 320;
    struct Piece {
        int32_t cellX, cellY, w, h, layer;
        double px, py;
    };
    const Piece parts[6] = {
        {side ? 112 : 0, 464, 96, 50, 13, x, y},
        {cx, 320, 26, 16, 12, pivotX + (side ? -27 : 28), pivotY - 24},
        {cx, 320, 26, 16, 12, pivotX + (side ? -27 : 28), pivotY - 8},
        {cx, 320, 26, 16, 12, pivotX + (side ? -27 : 28), pivotY + 8},
        {cx, 320, 26, 16, 12, pivotX + (side ? -27 : 28), pivotY + 24},
        {cx, 304, 20, 14, 12, pivotX + (side ? -28 : 29), pivotY - 41},
    };
    for (int i = 0; i < 6; ++i) {
        const Piece& p = parts[i];
        // The palm flies outward; the small pieces fly away from the palm.
        const double vx = i == 0 ? (side ? 48 / 18.0 : -48 / 21.6) : (p.px - x) / 14.4;
        const double vy = (i == 0 ? 0.0 : (p.py - y) / 14.4) - 2.0;
        const double spin = kPi / (45 + GetRandom(30));
        pieces[i].reset(new FallingObjectTask(graph, TruncToInt(p.px), TruncToInt(p.py), p.cellX,
                                              p.cellY, p.w, p.h, p.layer, vx, vy, angle,
                                              vx < 0 ? -spin : spin));
    }
}

void SapiensHandTask::Destruction() {
    // Setting life to -100 puts it below -49, so this reset runs only on the first destruction
    // frame.
    if (life >= -49) {
        pivotSpeedX = pivotSpeedY = 0.0;
        life = -100;
        targetsShown = 0;
        counter = 0;
    }
    if (counter < kDeathFrames) {
        if (counter % 4 == 0) {
            PlaySE(kSEDestroy);
            FingerExplosions();
        }
        if (pivotY > kTopY) pivotY -= 0.5;
        Toward(angle, side ? kPi / 2 : -kPi / 2, kDegree);
    } else if (counter == kDeathFrames) {
        PlaySE(kSEExplode);
        CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect,
                   TruncToInt(x), TruncToInt(y));
        handState = kHandDestroyed;
        drawLayer = 0;
        BreakUp();
    }
}

// Boxes are made once, while the hand lives; they are placed, updated and pass damage only once
// the body arms the hand.
void SapiensHandTask::PlaceBoxes() {
    if (Alive() && boxes[0] == nullptr) {
        const int32_t radii[3] = {16, 16, 8};
        for (int i = 0; i < 3; ++i)
            boxes[i].reset(
                new OnlyCollisionTask(Record(kTypeHitBox, kHitCircle, 0, 0, radii[i], radii[i])));
    }
    if (!armed || boxes[0] == nullptr) return;
    const double offsets[3][2] = {{-16, 24}, {16, 24}, {side ? -38.0 : 37.0, 28}};
    for (int i = 0; i < 3; ++i) {
        OnlyCollisionTask* box = boxes[i].get();
        double p[2];
        // Offsets are rotated about the pivot by the hand's angle, so the boxes follow the swung
        // hand.
        RotatePoint(p, pivotX + offsets[i][0], pivotY + offsets[i][1], pivotX, pivotY, angle);
        box->x = p[0];
        box->y = p[1];
        box->Update();
        if (Alive()) AddToHitList(*box);
        // At most two points a frame pass from the boxes to the hand.
        if (previousLife - life < 2) life -= box->damage;
    }
}

// The counter restarts on the frame life falls to 1600 or below. For 80 frames it explodes every
// 8; at 80 four triple explosions switch the sprite to cell 112 and set cracked, which the body's
// Choose reads.
void SapiensHandTask::Crack() {
    if (previousLife > kCrackLife && life <= kCrackLife) counter = 0;
    if (life > kCrackLife || !Alive() || counter > kCrackFrames) return;
    if (counter < kCrackFrames && counter % 8 == 0) {
        FingerExplosions();
        PlaySE(kSEDestroy);
    }
    if (counter == kCrackFrames) {
        for (int i = 0; i < 4; ++i) {
            const int32_t fx = TruncToInt(pivotX + 16 * i - 24) - 16;
            const int32_t fy = TruncToInt(pivotY + 36) - 16;
            for (int k = 0; k < 3; ++k) Explosion(map, drawLayer - 1, fx, fy);
        }
        PlaySE(kSEDestroy);
        cracked = 1;
        cellX = 112;
    }
}

void SapiensHandTask::Update() {
    // A hand killed while falling faster than 2 keeps slamming until it lands; the destruction
    // then starts from there.
    const bool fastSlam = handState == kHandSlam && pivotSpeedY > 2;
    if (Alive() || fastSlam) {
        RunState();
    } else {
        Destruction();
    }

    // Speeds apply after the state, so the centre and boxes are placed from this frame's pivot.
    pivotX += pivotSpeedX;
    pivotY += pivotSpeedY;
    x = pivotX - 25 * std::sin(angle);
    y = pivotY + 25 * std::cos(angle);
    PlaceBoxes();

    for (const auto& piece : pieces) {
        if (piece != nullptr && piece->y < 480) piece->Update();
    }
    Crack();

    damage = HitFlash(previousLife, life);
    PlayHitSound(damage, counter);
    previousLife = life;
    counter += 1;
    frame += 1;
    AddToDrawList(*this);
}

// Below full brightness the hand is only dimmed, without hit tint; the left hand is drawn
// mirrored.
void SapiensHandTask::Draw() {
    if (brightness < 255) {
        SetDrawBrightness(brightness, brightness, brightness);
    } else {
        BeginHitTint(damage);
    }
    DrawRectGraphRotated(TruncToInt(x) - CameraX, TruncToInt(y) - CameraY, cellX, cellY, width,
                         height, 1.0, angle, graph, 1, side == 0 ? 1 : 0);
    SetDrawBrightness(255, 255, 255);
    // Circles sit at the four points Crack exploded, with the radius switching between 4 and 8
    // every four frames and the colour every two.
    if (targetsShown && cellX == 112) {
        const int r = (counter / 4) % 2 ? 8 : 4;
        const unsigned int color =
            (counter / 2) % 2 ? GetColor(222, 57, 115) : GetColor(115, 222, 57);
        SetDrawBlendMode(KIT_BLEND_ADD, 144);
        for (int i = 0; i < 4; ++i) {
            DrawCircle(TruncToInt(pivotX + 16 * i - 24) - CameraX,
                       TruncToInt(pivotY + 36) - CameraY, r, color, 1);
        }
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }
}

}  // namespace brennic
