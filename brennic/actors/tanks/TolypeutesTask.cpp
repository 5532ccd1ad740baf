/*
 * Drives a boss through a numbered state machine, one step per frame. Update first catches the
 * death case, then runs the current state's handler through Step, throws fire, and moves and spins
 * the body. After that it handles the laser sound, the laser collision boxes, the hit flash and
 * its own draw and hit registration. The states run from falling to rolling toward a chosen x,
 * waiting, jumping and unrolling, then loop through centre laser, side lasers, swing, drop and
 * rise. Each handler hands off by setting state, and often frame as well. The lasers array is set
 * by the handlers and read by LaserSound, PlaceLaserBoxes and Draw.
 */
#include "actors/tanks/TolypeutesTask.h"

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
// Added to DefeatPoints once, on the frame life first drops below 1.
constexpr int32_t kPoints = 3000;
constexpr double kCrawlRoll = 0.006632251157578456;
constexpr double kSlowRoll = 0.025132741228718346;
constexpr double kFullRoll = 0.04363323129985824;
constexpr double kRollPerHit = 0.01850049007113989;
// The three tables are indexed by kLeft, kCentre, kRight. kLaserX and kLaserTop are draw offsets
// from the body centre. kBoxX is the left edge of each 4-wide collision box, so the left box spans
// -38 to -34, centred on the beam at -36.
constexpr double kLaserX[3] = {-36, 0, 36};
constexpr double kLaserTop[3] = {23, 29, 23};
constexpr double kBoxX[3] = {-38, -2, 34};
}  // namespace

// fireRecord is built once here; ThrowFire overwrites its coordinates for every shot.
TolypeutesTask::TolypeutesTask(const MapObject& record, MapData* map_)
    : Character(record), fireRecord(Record(kTypeBoundFire, 16, 0, 0, 0, 0)) {
    map = map_;
    graph = SheetOf(map, "tolypeut");
    drawLayer = 15;
    life = kFullLife;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 30;
    hitHeight = 0;
}

TolypeutesTask::~TolypeutesTask() = default;

double TolypeutesTask::GroundAt(double gx) const {
    // With no map the ground is taken as 240.
    return map != nullptr ? map->GetGroundHeight(gx) : 240.0;
}

void TolypeutesTask::ChargeEffect(int32_t cx, int32_t cy) {
    CreateTask(static_cast<int32_t>(GetColor(231, 165, 99)), map, kTypeCircleChargeEffect, cx, cy);
}

// Rolls toward the end of the floor; shots taken this frame slow it down.
void TolypeutesTask::Roll() {
    // The player's reference point sits 10 pixels right of PlayerPosition.x, the same offset used
    // by Wait and CentreLaser.
    const double px = PlayerPosition.x + 10;
    // The target is picked only once, after passing 3536: 3584 if the player is at or ahead of the
    // boss, 3728 otherwise. Until then the 9999 value keeps the boss rolling.
    if (x > 3536 && targetX == 9999) targetX = x <= px ? 3584 : 3728;
    if (x >= targetX) {
        state = 2;
    } else {
        const double d = targetX - x;
        // Speed falls off near the target: at most 8 pixels away it crawls, at most 32 away it
        // rolls slowly.
        if (d <= 8) {
            speedX = 0.18;
            rollSpeed = kCrawlRoll;
        } else if (d <= 32) {
            speedX = 1.18;
            rollSpeed = kSlowRoll;
        } else if (life < kFullLife && px > x) {
            const int h = kFullLife - life;
            speedX = 2.18 - h;
            rollSpeed = kFullRoll - kRollPerHit * h;
        } else {
            speedX = 2.18;
            rollSpeed = kFullRoll;
        }
    }
    // Keeps the centre 32 pixels above the ground under it.
    y = GroundAt(x) - 32;
}

// Accelerates by swingStep up to 1.5 in either direction. At 60 or 180 pixels from CameraX it
// flips the step and removes the old one from the speed. After two flips it brakes each frame once
// past the view's middle. Below 0.08 it stops and enters the drop.
void TolypeutesTask::Swing() {
    const double edgeRight = CameraX + 180, edgeLeft = CameraX + 60, middle = CameraX + 120;
    const bool atEdge = (speedX > 0 && x > edgeRight) || (speedX < 0 && x < edgeLeft);
    const bool pastMiddle = (swingStep > 0 && x >= middle) || (swingStep < 0 && x <= middle);
    if (swingCount < 2 && atEdge) {
        swingCount += 1;
        const double old = swingStep;
        swingStep = -swingStep;
        speedX -= old;
    } else if (swingCount >= 2 && pastMiddle) {
        speedX -= swingStep;
        if (std::fabs(speedX) < 0.08) {
            speedX = speedY = 0;
            frame = 0;
            state = 9;
        }
    } else if (std::fabs(speedX) < 1.5) {
        speedX += swingStep;
    }
}

void TolypeutesTask::Destroyed() {
    // Explosions and debris draw one layer below the body.
    const int32_t p = drawLayer - 1;
    if (frame < 120 && frame % 4 == 0) {
        PlaySE(kSEDestroy);
        for (int i = 0; i < 3; ++i) {
            // Scatters explosions roughly 48 pixels left to 16 right of x, and up to 32 above y.
            Explosion(map, p, static_cast<int32_t>(x + GetRandom(64) - 48),
                      static_cast<int32_t>(y + GetRandom(32) - 32));
        }
    }
    // At frame 120 the body switches to its wreck cell, starts falling, and breaks off four
    // pieces.
    if (frame == 120) {
        speedY = -2;
        cellX = 96;
        cellY = 0;
        PlaySE(kSEExplode);
        CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect,
                   static_cast<int32_t>(x), static_cast<int32_t>(y));
        struct Piece {
            int cx, cy, size, dx, dy;
            double vx, vy;
        };
        // Each piece gives its sheet cell, its square size, its offset from the body, and its
        // starting velocity.
        const Piece pieces[4] = {{96, 64, 48, 24, -1, 2, -3},
                                 {96, 128, 48, -24, -1, -2, -3},
                                 {144, 64, 32, 16, 16, 1, -1},
                                 {144, 112, 32, -16, 16, -1, -1}};
        for (int i = 0; i < 4; ++i) {
            const Piece& s = pieces[i];
            // Each piece spins the way it flies, by pi divided by a random 45 to 75.
            const double turnBy = (s.vx > 0 ? kPi : -kPi) / (45 + GetRandom(30));
            debris[i].reset(new FallingObjectTask(graph, static_cast<int32_t>(x) + s.dx,
                                                  static_cast<int32_t>(y) + s.dy, s.cx, s.cy,
                                                  s.size, s.size, p, s.vx, s.vy, 0.0, turnBy));
        }
    }
    // Frames 121 to 199 apply gravity to the body and keep explosions going. This object updates
    // the debris itself during that span; nothing else calls it.
    if (frame > 120 && frame < 200) {
        speedY += 0.2;
        if (frame % 4 == 0) {
            for (int i = 0; i < 2; ++i) {
                Explosion(map, p, static_cast<int32_t>(x + GetRandom(64) - 48),
                          static_cast<int32_t>(y + GetRandom(32) - 32));
            }
        }
        for (const auto& piece : debris) {
            if (piece != nullptr) piece->Update();
        }
    }
    if (frame == 200) dead = 1;
}

// States with no case do nothing.
void TolypeutesTask::Step() {
    switch (state) {
        case 0: Fall(); break;
        case 1: Roll(); break;
        case 2: Wait(); break;
        case 3: Jump(); break;
        case 4: Unroll(); break;
        case 6: CentreLaser(); break;
        case 7: SideLasers(); break;
        case 8: Swing(); break;
        case 9: Drop(); break;
        case 10: Rise(); break;
        case 12: Destroyed(); break;
        default: break;
    }
}

void TolypeutesTask::Fall() {
    speedY += 0.2;
    const double ground = GroundAt(x);
    // Lands when the next step would reach the ground, snapping the bottom edge (y + 32) onto it.
    // It then refills life and starts rolling.
    if (y + 32 + speedY >= ground) {
        speedY = 0;
        y = ground - 32;
        PlaySE(kSEQuake);
        life = kFullLife;
        state = 1;
    }
}

void TolypeutesTask::Wait() {
    speedX = speedY = rollSpeed = 0;
    // Creeps right while the player is behind it and it is short of 3728.
    if (x > PlayerPosition.x + 10 && x < 3728) {
        speedX = 0.18;
        rollSpeed = kCrawlRoll;
    }
    const int32_t areaWidth = map != nullptr ? map->Current().width * 16 : 0;
    // Jumps once the right edge of the 320-wide view reaches the area width, which is the width
    // times 16.
    if (CameraX + 320 >= areaWidth) {
        speedY = -6.4;
        rollSpeed = 0;
        state = 3;
    }
}

void TolypeutesTask::Jump() {
    speedY += 0.2;
    // Starting from -6.4, gravity of 0.2 per frame brings the rise to a stop after 32 frames.
    if (speedY >= 0) {
        speedY = 0;
        frame = 0;
        // Update adds this six times, for frames 0 to 5, which brings the angle back to zero.
        // Unroll then clears rollSpeed at frame 6.
        rollSpeed = rollAngle / -6;  // unrolls over six frames
        state = 4;
    }
}

void TolypeutesTask::Unroll() {
    if (frame == 6) {
        rollSpeed = 0;
        cellY = 64;
    }
    // rolled is cleared at frame 10, so from then on hits lower life.
    if (frame == 10) {
        cellY = 128;
        rolled = 0;
    }
    if (frame == 18) {
        // The boxes are created only once and are reused by every later laser phase.
        for (std::unique_ptr<OnlyCollisionTask>& box : laserBoxes) {
            if (box == nullptr) {
                // The 4 by 4 size is a placeholder; PlaceLaserBoxes resizes each box every frame.
                box.reset(new OnlyCollisionTask(Record(kTypeHitBox, kHitRect, 0, 0, 4, 4)));
                box->shotProof = 1;
            }
        }
        lasers[kCentre] = 1;
        ChargeEffect(static_cast<int32_t>(x), static_cast<int32_t>(y) + 29);
        PlaySE(kSEAccumulate2);
        // frame is not reset here, so CentreLaser turns the beam on at frame 40, 22 frames after
        // charging starts.
        state = 6;
    }
}

void TolypeutesTask::CentreLaser() {
    if (frame == 40) lasers[kCentre] = 2;
    // After frame 40 it chases the player at 0.1 per frame, capped at 1.8 either way.
    if (frame > 40) {
        if (PlayerPosition.x + 10 > x) {
            speedX = speedX + 0.1 > 1.8 ? 1.8 : speedX + 0.1;
        } else {
            speedX = speedX - 0.1 < -1.8 ? -1.8 : speedX - 0.1;
        }
    }
    // It stops 40 pixels inside either view edge. With CameraX 1000 that means moving left stops
    // at x 1040 or less, and moving right stops at 1200 or more.
    if ((speedX < 0 && CameraX >= x - 40) || (speedX > 0 && CameraX + 240 <= x + 40)) {
        speedX = 0;
        frame = 0;
        state = 7;
    }
}

void TolypeutesTask::SideLasers() {
    // The side beams charge at frame 2 and turn on at 42. The centre beam goes off at 18. At 59
    // the swing begins.
    if (frame == 2) {
        lasers[kLeft] = lasers[kRight] = 1;
        ChargeEffect(static_cast<int32_t>(x) - 36, static_cast<int32_t>(y) + 23);
        ChargeEffect(static_cast<int32_t>(x) + 36, static_cast<int32_t>(y) + 23);
        PlaySE(kSEAccumulate2);
    }
    if (frame == 18) lasers[kCentre] = 0;
    if (frame == 42) lasers[kLeft] = lasers[kRight] = 2;
    if (frame >= 59) {
        // Swings right by 0.08 if left of the view's middle, otherwise left by 0.1.
        swingStep = CameraX + 120 > x ? 0.08 : -0.1;
        state = 8;
    }
}

void TolypeutesTask::Drop() {
    // At frame 40 the side beams go off and the body hops. It then falls at 0.2 per frame, capped
    // near 5, until y reaches CameraY + 164.
    if (frame == 40) {
        lasers[kLeft] = lasers[kRight] = 0;
        speedY = -2;
    }
    if (frame > 40) {
        if (speedY < 5 && y < CameraY + 164) speedY += 0.2;
        if (y >= CameraY + 164) {
            speedY = 0;
            PlaySE(kSEQuake);
            frame = 0;
            state = 10;
        }
    }
}

// Rises at 2 per frame from frame 12, up to CameraY + 54. There it restarts the centre charge with
// frame 0, so the beam again turns on 40 frames later.
void TolypeutesTask::Rise() {
    if (frame == 12) speedY = -2;
    if (y + speedY <= CameraY + 54) {
        y = CameraY + 54;
        speedY = 0;  // holds the laser height instead of drifting off the top
        lasers[kCentre] = 1;
        ChargeEffect(static_cast<int32_t>(x), static_cast<int32_t>(y) + 29);
        PlaySE(kSEAccumulate2);
        frame = 0;
        state = 6;
    }
}

void TolypeutesTask::ThrowFire() {
    // Each row holds a start offset and a second offset from the body. The second point goes into
    // w and h as absolute coordinates, not as a size.
    const double shots[4][4] = {
        {25, 25, 50, 50}, {-25, 25, -50, 50}, {15, 30, 30, 70}, {-15, 30, -30, 70}};
    for (const auto& s : shots) {
        fireRecord.x = static_cast<int32_t>(x + s[0]);
        fireRecord.y = static_cast<int32_t>(y + s[1]);
        fireRecord.w = static_cast<int32_t>(x + s[2]);
        fireRecord.h = static_cast<int32_t>(y + s[3]);
        CreateMapObjectTask(map, fireRecord);
    }
}

void TolypeutesTask::LaserSound() {
    // While any beam is on, the sound replays every 16 frames, starting on the first frame. When
    // all beams are off it is stopped once and the counter cleared.
    const bool on = lasers[0] == 2 || lasers[1] == 2 || lasers[2] == 2;
    if (on) {
        if (laserSoundCount % 16 == 0) PlaySE(kSELaser2);
        laserSoundCount += 1;
    } else if (laserSoundCount > 0) {
        StopSoundMem(SoundEffectTable[kSELaser2]);
        laserSoundCount = 0;
    }
}

void TolypeutesTask::PlaceLaserBoxes() {
    for (int i = 0; i < 3; ++i) {
        OnlyCollisionTask* box = laserBoxes[i].get();
        if (box == nullptr) continue;
        box->x = x + kBoxX[i];
        box->y = y;
        box->hitWidth = 4;
        // An active beam's box reaches 240 pixels down from the body centre; otherwise it covers
        // only 22.
        box->hitHeight = lasers[i] == 2 ? 240 : 22;
        box->Update();
        if (!box->dead) AddToHitList(*box);
    }
}

void TolypeutesTask::Update() {
    // The state < 12 check makes the death setup run only once. Clearing the lasers stops their
    // sound and drawing.
    if (life < 1 && state < 12) {
        DefeatPoints += kPoints;
        speedX = speedY = rollSpeed = 0;
        frame = 0;
        state = 12;
        lasers[0] = lasers[1] = lasers[2] = 0;
    }

    Step();

    const bool alive = life > 0;
    // While alive, fire is thrown every 14 frames in states above 4. The timing restarts whenever
    // a state resets frame.
    if (alive && state > 4 && frame % 14 == 0) ThrowFire();

    x += speedX;
    y += speedY;
    // Keeps rollAngle within -pi to pi.
    rollAngle += rollSpeed;
    while (rollAngle > kPi) rollAngle -= 2 * kPi;
    while (rollAngle < -kPi) rollAngle += 2 * kPi;
    frame += 1;

    LaserSound();
    // A dead boss places no laser boxes.
    if (alive) PlaceLaserBoxes();

    // The flash is computed from lastLife and life before the rolled branch can refill life. That
    // branch then clears the flash, so hits on the shell show nothing.
    flash = HitFlash(lastLife, life);
    if (rolled) {
        life = kFullLife;  // the shell takes no damage
        flash = 0;
        // StageSignals carry the position only while rolled and read zero otherwise.
        StageSignals[0] = x;
        StageSignals[1] = y;
    } else {
        StageSignals[0] = 0;
        StageSignals[1] = 0;
        PlayHitSound(flash, frame);
    }
    lastLife = life;

    drawLayer = 15;
    AddToDrawList(*this);
    if (life > 0 && !dead) AddToHitList(*this);
}

// Draws the rotated body under the hit tint. Then three additive passes at alpha 48, 96 and 144
// draw each laser, as a blinking circle while charging or a box down to 240 pixels below the body
// while on.
void TolypeutesTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    BeginHitTint(flash);
    DrawRectGraphRotated(sx, sy, cellX, cellY, width, height, 1.0, rollAngle, graph, 1, 0);
    EndHitTint(flash);

    const unsigned int color = GetColor(231, 165, 99);
    const int blink = (frame / 2) % 2;
    for (int i = 0; i < 3; ++i) {
        SetDrawBlendMode(KIT_BLEND_ADD, 48 * (i + 1));
        for (int k = 0; k < 3; ++k) {
            const int lx = sx + static_cast<int>(kLaserX[k]);
            const int top = sy + static_cast<int>(kLaserTop[k]);
            // The circle radius grows with pass and blink: pass 2 at blink 1 gives (4 + 2) × 2 =
            // 12.
            if (lasers[k] == 1) DrawCircle(lx, top, (2 * i + 2) * (blink + 1), color, 1);
            if (lasers[k] == 2) {
                // Half-width runs from 1 on the first pass without blink to 5 on the last pass
                // with blink.
                const int half = 1 + i + 2 * blink;
                DrawBox(lx - half, top, lx + half, sy + 240, color, 1);
            }
        }
    }
    // Resets blending so later draws are not additive.
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
