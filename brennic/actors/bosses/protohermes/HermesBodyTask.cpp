/*
 * Runs the serpent's body as a chain of segments, each owning the next through `next`; calls on
 * the first segment recurse or walk down the chain. Move offers four motions: delayed follow,
 * spacing pull, rigid shift and falling. Each segment keeps a camera-relative screenY and derives
 * y from CameraY. `speedY` holds the facing angle, while `value` and `speedX` hold the segment's
 * own velocity.
 */
#include "actors/bosses/protohermes/HermesBodyTask.h"

#include <cmath>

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
constexpr double kWaterY = 1888.0;
constexpr double kHurtBelowY = 1728.0;
}  // namespace

HermesSector SectorOf(double angle) {
    HermesSector sector;
    const double degrees = angle * 180.0 / kHermesPi;
    const double size = std::fabs(degrees);
    if (size > 157.5) return sector;
    // Rounds to the nearest 45 degrees; e.g. 100 degrees gives (100 + 22.5) / 45 = 2.7, so step 2
    // with centre 90 degrees, mirrored for -100.
    sector.step = static_cast<int>((size + 22.5) / 45.0);
    if (sector.step > 3) sector.step = 3;
    if (sector.step == 0) return sector;
    sector.mirrored = degrees < 0 ? 1 : 0;
    const double centre = sector.step * 45.0 * kHermesPi / 180.0;
    sector.centre = sector.mirrored ? -centre : centre;
    return sector;
}

HermesBodyTask::HermesBodyTask(MapData* map_, int32_t x_, int32_t screenY_, int index_)
    : Character(Record(kTypePart, 0, x_, screenY_ + CameraY, 48, 32)),
      fireRecord(Record(kTypeSmallFireBall, 7, 0, 0, 0, 0)) {
    map = map_;
    graph = SheetOf(map, "hermes");
    drawLayer = 24;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 16;
    hitHeight = 0;
    shotProof = 1;
    life = 100;
    index = static_cast<uint8_t>(index_);
    screenY = screenY_;
    speedY = kHermesPi;
    // The segment at kLastIndex uses row 96, the others row 64.
    cellY = index == kLastIndex ? 96 : 64;
}

HermesBodyTask::~HermesBodyTask() = default;

void HermesBodyTask::SetY() { y = screenY + CameraY; }

void HermesBodyTask::Splash() {
    // Fires on every frame the segment is within 8 px of the water line, with ten sprays 4 px
    // apart starting at x - 20.
    if (y - 8 < kWaterY && kWaterY <= y + 8) {
        for (int i = 0; i < 10; ++i)
            CreateTask(0, map, kTypeSpray, static_cast<int32_t>(x) - 20 + 4 * i, 1886);
    }
}

void HermesBodyTask::Move(int mode, double px, double py, double vx, double vy) {
    switch (mode) {
        case 0: {
            // Delay line: a velocity handed in is applied six calls later. This segment passes on
            // what it applies now, so each further segment lags six more frames.
            value = delayX[0];
            speedX = delayY[0];
            for (int i = 0; i < 5; ++i) {
                delayX[i] = delayX[i + 1];
                delayY[i] = delayY[i + 1];
            }
            delayX[5] = vx;
            delayY[5] = vy;
            const double a = GetVectorAngle(0.0, -22.0, value, speedX);
            // kNoAngle keeps the last facing angle.
            if (a != kNoAngle) speedY = a;
            if (next != nullptr) next->Move(0, x, screenY, value, speedX);
            x += value;
            screenY += speedX;
            break;
        }
        case 1: {
            double v[2];
            // Puts the segment spacing px from the one ahead, on the line from that segment to
            // here, then faces it back toward that segment.
            GetAimVector(v, px, py, x, screenY, spacing);
            x = px + v[0];
            screenY = py + v[1];
            const double a = GetVectorAngle(0.0, -22.0, -v[0], -v[1]);
            if (a != kNoAngle) speedY = a;
            if (next != nullptr) next->Move(1, x, screenY, vx, vy);
            break;
        }
        case 2:
            x += vx;
            screenY += vy;
            if (next != nullptr) next->Move(2, x, screenY, vx, vy);
            break;
        case 3:
            life = 1;
            // speedX grows by a gravity of 0.2 a frame, and value is the drift set by Shatter.
            // Life 1 keeps the segment out of the hit list and stops its wreck explosions.
            speedX += 0.2;
            if (next != nullptr) next->Move(3, x, screenY, vx, vy);
            x += value;
            screenY += speedX;
            if (screenY > 480) dead = 1;
            break;
        default: break;
    }
    SetY();
    if (mode != 2) Splash();
}

void HermesBodyTask::StartFire(int segmentIndex, uint8_t kind) {
    // Each segment walked, up to the match, gets the new kind; a counter already running is left
    // alone.
    for (HermesBodyTask* s = this; s != nullptr; s = s->next.get()) {
        s->fireKind = kind;
        if (s->index == segmentIndex) {
            if (s->fireCounter == 0) s->fireCounter = 1;
            return;
        }
    }
}

void HermesBodyTask::Align() {
    for (HermesBodyTask* s = next.get(); s != nullptr; s = s->next.get()) {
        s->x = x;
        s->y = y;
        s->screenY = screenY;
    }
}

void HermesBodyTask::SpreadBrightness() {
    for (HermesBodyTask* s = next.get(); s != nullptr; s = s->next.get())
        s->brightness = brightness;
}

void HermesBodyTask::SetAngle(double angle, int segmentIndex) {
    for (HermesBodyTask* s = this; s != nullptr; s = s->next.get()) {
        if (s->index == segmentIndex) {
            s->speedY = angle;
            return;
        }
    }
}

void HermesBodyTask::Shatter() {
    for (HermesBodyTask* s = this; s != nullptr; s = s->next.get()) {
        s->life = 0;
        s->frame = 0;
        s->fireCounter = 0;
        // Drift of GetRandom(6) - 3 sideways and up to GetRandom(4) upward at the start, used by
        // Move mode 3.
        s->value = GetRandom(6) - 3;
        s->speedX = -GetRandom(4);
    }
}

void HermesBodyTask::Fire() {
    if (fireCounter <= 0) return;
    if (fireKind == 0) {
        // Four shots, at counts 44, 48, 52 and 56, after 40 frames of charge.
        if (fireCounter > 40 && fireCounter % 4 == 0) {
            // From the mouth, 3 px ahead of the centre, at the player.
            double m[2];
            RotatePoint(m, x, y - 3.0, x, y, speedY);
            fireRecord.x = static_cast<int32_t>(m[0]) - 7;
            fireRecord.y = static_cast<int32_t>(m[1]) - 7;
            fireRecord.w = static_cast<int32_t>(PlayerPosition.x) + 3;
            fireRecord.h = static_cast<int32_t>(PlayerPosition.y);
            CreateMapObjectTask(map, fireRecord);
        }
        // A segment turned out of sector 0 (cellX not 0) stops firing at once.
        if (fireCounter >= 56 || cellX != 0) {
            fireCounter = 0;
        } else {
            fireCounter += 1;
        }
    } else {
        // The other kind charges 40 frames, then launches one spreader and stops.
        if (fireCounter == 40) {
            CreateTask(0, map, kTypeHermesSpreader, static_cast<int32_t>(x) - 10,
                       static_cast<int32_t>(y) - 16);
            PlaySE(kSEMissile);
            fireCounter = 0;
        } else {
            fireCounter += 1;
        }
    }
}

void HermesBodyTask::Update() {
    if (index < kLastIndex && next == nullptr) {
        // The new segment is updated at once below, so the whole chain is built in one frame, each
        // segment spacing px above the last.
        next.reset(new HermesBodyTask(map, static_cast<int32_t>(x),
                                      static_cast<int32_t>(screenY) - spacing, index + 1));
    }

    const HermesSector sector = SectorOf(speedY);
    cellX = sector.step * 48;
    turn = sector.mirrored;
    drawAngle = sector.centre;

    Fire();

    // Wrecked segments explode every 12 frames, staggered by index.
    if (life <= 0 && (index + frame) % 12 == 0) {
        Explosion(map, 11, static_cast<int32_t>(x) - 16, static_cast<int32_t>(y) - 16);
    }

    if (next != nullptr) next->Update();
    frame += 1;
    // Hittable only below y 1728 and with life above 1.
    if (y > kHurtBelowY && life > 1 && !dead) AddToHitList(*this);
}

void HermesBodyTask::Draw() {
    // Tail first, so the head ends up on top.
    if (next != nullptr) next->Draw();
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(screenY);
    SetDrawBrightness(brightness, brightness, brightness);
    // A wrecked segment blinks, shown on two frames of every four.
    if ((index + frame) % 4 > 1 || life > 0) {
        DrawRectGraphRotated(sx, sy, cellX, cellY, 48, 32, 1.0, speedY - drawAngle, graph, 1, turn);
    }
    SetDrawBrightness(255, 255, 255);
    if (fireCounter > 0) {
        SetDrawBlendMode(KIT_BLEND_ALPHA, 192);
        // The glow radius toggles between 4 and 8 every 4 counts.
        const int r = 4 + 4 * ((fireCounter / 4) % 2);
        if (fireKind == 0) {
            double m[2];
            RotatePoint(m, x, screenY - 3.0, x, screenY, speedY);
            DrawCircle(static_cast<int>(m[0]) - CameraX, static_cast<int>(m[1]), r,
                       GetColor(231, 99, 165), 1);
        } else {
            DrawCircle(sx - 2, sy - 8, r, GetColor(231, 99, 165), 1);
        }
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }
}

}  // namespace brennic
