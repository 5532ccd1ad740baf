/*
 * Runs a spinning bar that drifts vertically by param each frame. When it leaves the view it wraps
 * 304 pixels and gets its full life back. It waits until it is within the view's right edge, plays
 * a 12-frame opening, then turns one degree a frame and fires from both ends every 12 frames. Once
 * destroyed it keeps moving, undrawn and unhittable, until a wrap restores it. Fire reads the
 * current angle in value.
 */
#include "actors/flyers/SwirlerTask.h"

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
constexpr double kOneDegree = 0.017453292519943295;
constexpr int32_t kBulletSpeedCode = 12;
}  // namespace

SwirlerTask::SwirlerTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "swirler");
    drawLayer = 11;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 14;
    hitHeight = 0;
    life = kLife;
    // The record parameter is in tenths: 15 gives 1.5 pixels a frame, and a negative value moves
    // it up.
    param = record.parameter / 10.0;
    bulletRecord1 = Record(kTypeSmallBullet, kBulletSpeedCode, 0, 0, 0, 0);
    bulletRecord2 = bulletRecord1;
    value = 0.0;
    speedX = 0.0;
    // A bar starting in the left half does not wrap off the top until it has wrapped from the
    // bottom once.
    topWrapOff = x < 160 ? 1 : 0;
}

// One bullet from each end of the bar, each aimed outward along it.
void SwirlerTask::Fire() {
    double e[2], a[2];
    // e is the bar end 27 pixels out along the angle and a is the aim point 100 pixels out. The
    // second bullet mirrors both through the centre, and the -5 offsets centre each bullet.
    RotatePoint(e, x - 27, y, x, y, value);
    RotatePoint(a, x - 100, y, x, y, value);
    bulletRecord1.x = TruncToInt(e[0] - 5);
    bulletRecord1.y = TruncToInt(e[1] - 5);
    bulletRecord1.w = TruncToInt(a[0] - 5);
    bulletRecord1.h = TruncToInt(a[1] - 5);
    bulletRecord2.x = TruncToInt(2 * x - e[0] - 5);
    bulletRecord2.y = TruncToInt(2 * y - e[1] - 5);
    bulletRecord2.w = TruncToInt(2 * x - a[0] - 5);
    bulletRecord2.h = TruncToInt(2 * y - a[1] - 5);
    CreateMapObjectTask(map, bulletRecord1);
    CreateMapObjectTask(map, bulletRecord2);
}

void SwirlerTask::Update() {
    // Destroyed: it stays, unseen and harmless, until a wrap restores it.
    if (life <= 0 && lastLife > 0) {
        PlaySE(kSEDestroy);
        for (int i = 0; i < 6; ++i) Explosion(map, 0, TruncToInt(x - 16), TruncToInt(y - 16));
    }

    if (state == 0) {
        if (x < CameraX + 320) {
            frame = 0;
            state = 1;
        }
    } else if (state == 1) {
        if (frame == 6) cellY = 32;
        if (frame == 12) {
            cellY = 64;
            // It spins one way when moving up or starting left of x 96, and the other way
            // otherwise.
            speedX = (param < 0 || x < 96) ? kOneDegree : -kOneDegree;
            state = 2;
        }
    } else if (life > 0 && frame % 12 == 0) {
        Fire();
    }

    y += param;
    value += speedX;
    // Keeps the angle within one turn around zero.
    if (value > kPi) value -= 2 * kPi;
    if (value < -kPi) value += 2 * kPi;
    // The 304-pixel jump is the 272-pixel view band plus 32, so a bar leaving one edge comes in at
    // the other.
    if (y - CameraY < -32 && !topWrapOff) {
        life = kLife;
        y += 304;
    } else if (y - CameraY >= 272) {
        topWrapOff = 0;
        life = kLife;
        y -= 304;
        // A left-half bar ends at a bottom wrap when the camera is at y 0 or above.
        if (x < 160 && CameraY <= 0) dead = 1;
    }
    if (CameraX > x + 32) dead = 1;

    frame += 1;
    // A wrap that gives the life back is no hit: only a loss flashes.
    flash = lastLife > life ? HitFlash(lastLife, life) : 0;
    PlayHitSound(flash, frame);
    lastLife = life;
    // A destroyed bar is neither drawn nor hittable until a wrap restores its life.
    if (life > 0) {
        AddToDrawList(*this);
        if (!dead) AddToHitList(*this);
    }
}

void SwirlerTask::Draw() {
    BeginHitTint(flash);
    DrawRectGraphRotated(TruncToInt(x) - CameraX, TruncToInt(y) - CameraY, cellX, cellY, width,
                         height, 1.0, value, graph, 1, 0);
    EndHitTint(flash);
}

}  // namespace brennic
