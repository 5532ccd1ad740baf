/*
 * Runs a wall-clinging tank. The constructor picks the wall side from its screen x, and the sign
 * of the record parameter sets its life, climb limit and bullet parameter. Update steps a state
 * machine through sliding, climbing, holding or leaving, destruction and a wreck, then moves the
 * tank and recomputes gunPivot from armAngle. Only after that do AimAndFire and PlaceArmBoxes read
 * gunPivot, so the pivot must be refreshed after y changes. The arm, gun, collision segments and
 * debris all hang from the base point given by ArmBaseX.
 */
#include "actors/tanks/WallTankTask.h"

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
constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180;
}  // namespace

WallTankTask::WallTankTask(const MapObject& record, MapData* map_)
    : Character(record), bulletRecord(Record(kTypeSmallBullet, 2014, 0, 0, 0, 0)) {
    map = map_;
    graph = SheetOf(map, "walltank");
    drawLayer = 11;
    hitShape = kHitRect;
    hitY = 4;
    hitWidth = 24;
    hitHeight = 36;
    // A centre (x + 18) left of 160 on the 320-wide view means the left wall. The right wall
    // mirrors the angles, the hit offset and the facing.
    if (x + 18 - CameraX < 160) {
        side = 0;
        armAngle = kPi;
        gunAngle = kPi / 2;
        hitX = 2;
        turn = 0;
    } else {
        side = 1;
        armAngle = -kPi;
        gunAngle = -kPi / 2;
        hitX = 10;
        turn = 1;
    }
    // A negative parameter gives a weaker tank with a slower climb, 0.3 on the right wall and 1.0
    // on the left, that holds at the top (state 2) instead of leaving.
    if (record.parameter < 0) {
        bulletRecord.parameter = 14;
        climbLimit = side == 1 ? 0.3 : 1.0;
        life = 130;
    } else {
        life = 140;
        climbLimit = 2.0;
    }
    lastLife = life;
    GunPivot(gunPivot);
}

WallTankTask::~WallTankTask() = default;

// Rotates the point 32 pixels above the arm base (bx, y + 29) about that base by armAngle, giving
// the arm's tip.
void WallTankTask::GunPivot(double* out) const {
    const double bx = ArmBaseX();
    RotatePoint(out, bx, y + 29 - 32, bx, y + 29, armAngle);
}

// Side 0 holds positive angles, side 1 their mirror.
void WallTankTask::TurnArmToward(double degrees) {
    // Moves half a degree per frame and never overshoots. The left-wall arm starts at 180 degrees,
    // so reaching 150 takes 60 frames.
    const double target = (side == 0 ? degrees : -degrees) * kDegree;
    const double step = 0.5 * kDegree;
    if (armAngle > target) {
        armAngle = armAngle - step < target ? target : armAngle - step;
    } else if (armAngle < target) {
        armAngle = armAngle + step > target ? target : armAngle + step;
    }
}

void WallTankTask::Destroyed() {
    // For the first 40 frames there is an explosion every frame over the body, and a sound every
    // fourth frame.
    if (frame < 40) {
        if (frame % 4 == 0) PlaySE(kSEDestroy);
        Explosion(map, 0, static_cast<int32_t>(x + GetRandom(width) - 16),
                  static_cast<int32_t>(y + GetRandom(height) - 16));
    }
    if (frame == 40) {
        // Twelve passes for v from 720 to 1050 in steps of 30. Each pass makes two explosions at
        // one point, passing v - 360 and v.
        for (int v = 720; v <= 1050; v += 30) {
            Explosion(map, v - 360, static_cast<int32_t>(x) + 2, static_cast<int32_t>(y) + 8);
            Explosion(map, v, static_cast<int32_t>(x) + 2, static_cast<int32_t>(y) + 8);
        }
        PlaySE(kSEExplode);
        const double bx = ArmBaseX();
        const double by = y + 29;
        double arm[2];
        // Arm debris starts 16 pixels from the base along the arm. Both pieces take a ninth of
        // their offset from the base as velocity, so they fly outward from it.
        RotatePoint(arm, bx, y + 13, bx, by, armAngle);
        double gun[2];
        GunPivot(gun);
        const int32_t layer = drawLayer + 1;
        debris[0].reset(new FallingObjectTask(
            graph, static_cast<int32_t>(arm[0]), static_cast<int32_t>(arm[1]), 54, 0, 16, 32, layer,
            (arm[0] - bx) / 9, (arm[1] - by) / 9, armAngle, kPi / (45 + GetRandom(30))));
        debris[1].reset(new FallingObjectTask(
            graph, static_cast<int32_t>(gun[0]), static_cast<int32_t>(gun[1]), 36, 0, 18, 48, layer,
            (gun[0] - bx) / 9, (gun[1] - by) / 9, gunAngle, kPi / (45 + GetRandom(30))));
        state = 6;
    }
}

// The gun turns a degree a frame toward the player and fires every 12
// frames along its barrel.
void WallTankTask::AimAndFire() {
    // The muzzle is 25 and the far point 50 along the barrel. The gun turns one degree only when
    // the player is more than 2 degrees off; kNoAngle skips turning.
    const double* p = gunPivot;
    double muzzle[2], far[2];
    RotatePoint(muzzle, p[0], p[1] - 25, p[0], p[1], gunAngle);
    RotatePoint(far, p[0], p[1] - 50, p[0], p[1], gunAngle);
    const double a = GetVectorAngle(muzzle[0] - p[0], muzzle[1] - p[1],
                                    PlayerPosition.x + 10 - p[0], PlayerPosition.y - p[1]);
    if (a != kNoAngle) {
        if (a > 2 * kDegree) gunAngle += kDegree;
        if (a < -2 * kDegree) gunAngle -= kDegree;
    }
    if (frame % 12 == 0) {
        // The bullet gets the muzzle in x, y and the far point in w, h, each shifted by 5.
        bulletRecord.x = static_cast<int32_t>(muzzle[0] - 5);
        bulletRecord.y = static_cast<int32_t>(muzzle[1] - 5);
        bulletRecord.w = static_cast<int32_t>(far[0] - 5);
        bulletRecord.h = static_cast<int32_t>(far[1] - 5);
        CreateMapObjectTask(map, bulletRecord);
    }
}

void WallTankTask::PlaceArmBoxes() {
    // Two segments run from the arm base, at y + 23 and y + 35, to the gun pivot. Their hitWidth
    // and hitHeight hold the difference to the pivot.
    const double bx = ArmBaseX();
    const double from[2] = {y + 23, y + 35};
    for (int i = 0; i < 2; ++i) {
        OnlyCollisionTask* box = armBoxes[i].get();
        if (box == nullptr) continue;
        box->x = bx;
        box->y = from[i];
        box->hitWidth = TruncToInt(gunPivot[0] - bx);
        box->hitHeight = TruncToInt(gunPivot[1] - from[i]);
        box->Update();
        if (!box->dead) AddToHitList(*box);
    }
}

void WallTankTask::Update() {
    // Death is entered once. It scores 1000 on stage 1 and 500 elsewhere.
    if (life < 1 && state < 5) {
        speedY = 0;
        state = 5;
        frame = 0;
        DefeatPoints += (map != nullptr && map->stageNumber == 1) ? 1000 : 500;
    }

    switch (state) {
        case 0:
            // The arm boxes are made on the first frame only.
            if (frame == 0) {
                for (std::unique_ptr<OnlyCollisionTask>& box : armBoxes) {
                    if (box == nullptr) {
                        box.reset(
                            new OnlyCollisionTask(Record(kTypeHitBox, kHitSegment, 0, 0, 0, 0)));
                        box->shotProof = 1;
                    }
                }
            }
            // Slides at 0.2 more per frame, capped at 3, and starts climbing only at that speed
            // with the player above.
            speedY = speedY + 0.2 > 3 ? 3 : speedY + 0.2;
            if (PlayerPosition.y < y && speedY >= 3) state = 1;
            break;
        case 1:
            // A negative parameter stops near the view top. Otherwise at CameraY + 32 it leaves,
            // speeding up to 2 until it is 288 pixels below the view top, where it dies.
            if (y < CameraY + 16 && param < 0) {
                state = 2;
                speedY = 0;
            } else if (y < CameraY + 32 && param >= 0) {
                state = 3;
            } else if (speedY > -(climbLimit + 0.3)) {
                speedY -= 0.2;
            }
            TurnArmToward(150);
            break;
        case 3:
            if (speedY < 2) speedY += 0.2;
            if (y > CameraY + 288) dead = 1;
            TurnArmToward(60);
            break;
        case 2: TurnArmToward(60); break;
        case 5: Destroyed(); break;
        default: break;
    }

    y += speedY;
    GunPivot(gunPivot);
    // Aims and fires only in states 1 to 4 while alive.
    if (state > 0 && state < 5 && life > 0) AimAndFire();

    // The wreck updates its debris for 60 frames, then marks life as finished.
    if (state == 6) {
        if (frame < 60) {
            for (const auto& piece : debris) {
                if (piece != nullptr) piece->Update();
            }
        }
        if (frame == 60) {
            life = kFinishedLife;
            if (param >= 0) dead = 1;  // a wreck with a negative parameter stays, hidden
        }
    }

    // The arm segments are placed only while alive and after the first 10 frames.
    if (life > 0 && frame > 10) PlaceArmBoxes();

    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    frame += 1;
    // States 6 and up are never drawn.
    if (state <= 5) AddToDrawList(*this);
    if (life > 0 && !dead) AddToHitList(*this);
}

void WallTankTask::Draw() {
    const double bx = ArmBaseX();
    const int armX = static_cast<int>(bx) - CameraX;
    const int armY = static_cast<int>(y + 29) - CameraY;
    // The arm is drawn first, flipped on the right wall, so the body and gun cover its ends.
    DrawRectGraphRotated(armX, armY, 54, 0, 12, 64, 1.0, armAngle, graph, 1, side == 1 ? 1 : 0);
    BeginHitTint(flash);
    Character::Draw();
    EndHitTint(flash);
    double pivot[2];
    GunPivot(pivot);
    DrawRectGraphRotated(static_cast<int>(pivot[0]) - CameraX, static_cast<int>(pivot[1]) - CameraY,
                         36, 0, 18, 50, 1.0, gunAngle, graph, 1, 0);
}

}  // namespace brennic
