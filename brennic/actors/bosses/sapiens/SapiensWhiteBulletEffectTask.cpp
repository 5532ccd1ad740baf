/*
 * Runs one mouth-charge effect. The constructor picks big-bullet mode for durations under 200
 * frames and charge mode otherwise, and Update removes the task once frame reaches the duration.
 * Charge mode glows for 40 frames and then hands over to Stream. Stream emits white bullets
 * straight down and, from frame 120, swings them back and forth past the player.
 */
#include "actors/bosses/sapiens/SapiensWhiteBulletEffectTask.h"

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
// Sweep speed limit in degrees per frame; at kSweepStep a sweep ramps from 0 to full in 15 frames
// and reverses from +3 to -3 in 30.
constexpr double kMaxSweep = 3.0;
constexpr double kSweepStep = 0.2;

unsigned int Glow() { return GetColor(231, 165, 99); }
}  // namespace

SapiensWhiteBulletEffectTask::SapiensWhiteBulletEffectTask(int32_t p, MapData* map_, int32_t x_,
                                                           int32_t y_)
    : Character(Record(kTypeSapiensWhiteBulletEffect, p, x_, y_, 0, 0)) {
    map = map_;
    drawLayer = 9;
    life = 1;
    duration = p;
    mode = p < 200 ? 2 : 0;
}

void SapiensWhiteBulletEffectTask::Stream() {
    const int32_t ix = TruncToInt(x);
    const int32_t iy = TruncToInt(y);
    if (frame % 2 == 0) {
        CreateTask(TruncToInt(angle), map, kTypeSapiensWhiteBullet, ix, iy);
        if (frame % 4 == 0) PlaySE(kSELight);
    }
    const double px = PlayerPosition.x + 10;
    // Fixes the first sweep direction from the player's side of the stream. Until then sweepSide
    // is 0, so neither branch below runs and the angle holds at 180.
    if (frame == 120) sweepSide = px < x ? 255 : 1;
    if (frame > 120) {
        // How far the stream is past the player, both measured clockwise
        // from straight down.
        const double g = (angle - 180.0) -
                         GetVectorAngle(0.0, 100.0, px - x, PlayerPosition.y - y) * 180.0 / kPi;
        if (sweepSide == 255) {
            // The tolerance snaps the sum to exactly 3 when repeated 0.2 steps fall a hair short,
            // so the full-speed test can pass. Turning back needs full speed and the stream at
            // least 20 degrees past the player.
            sweepSpeed =
                sweepSpeed + kSweepStep >= kMaxSweep - 1e-9 ? kMaxSweep : sweepSpeed + kSweepStep;
            if (sweepSpeed >= kMaxSweep && g > 20) sweepSide = 1;
        } else if (sweepSide == 1) {
            sweepSpeed =
                sweepSpeed - kSweepStep <= -kMaxSweep + 1e-9 ? -kMaxSweep : sweepSpeed - kSweepStep;
            if (sweepSpeed <= -kMaxSweep && g < -20) sweepSide = 255;
        }
    }
    angle += sweepSpeed;
}

void SapiensWhiteBulletEffectTask::Update() {
    if (frame >= duration) {
        dead = 1;
        return;
    }
    if (mode == 2) {
        if (frame % 18 == 0)
            CreateTask(0, map, kTypeSapiensBigBullet, TruncToInt(x), TruncToInt(y));
    }
    if (mode == 0) {
        if (frame == 0) {
            CreateTask(static_cast<int32_t>(Glow()), map, kTypeCircleChargeEffect, TruncToInt(x),
                       TruncToInt(y));
            PlaySE(kSEAccumulate2);
        }
        // On frame 40 control falls through to Stream in the same update, so the first bullet
        // leaves that frame.
        if (frame >= 40) mode = 1;
    }
    if (mode == 1) Stream();
    frame += 1;
    AddToDrawList(*this);
}

void SapiensWhiteBulletEffectTask::Draw() {
    if (mode == 2) return;
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    const int pulse = (frame / 2) % 2 + 1;
    SetDrawBlendMode(KIT_BLEND_ADD, 144);
    DrawCircle(sx, sy, 4 * pulse, Glow(), 1);
    DrawCircle(sx, sy, 6 * pulse, Glow(), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
