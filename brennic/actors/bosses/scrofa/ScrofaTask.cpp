/*
 * Drives the giant boar through a state machine in Update: a distant chase, a rise, a descent into
 * view or a run-in from the right, the turret fight, and a flee or sink-and-splash ending. All
 * states share frame, which some transitions reset or preset to shift their timers. The turret hit
 * boxes are owned by the boar and moved onto the body each frame by UpdateTurrets. Their damage
 * feeds turretLife and turretFlash, and Fight ends once every turret is broken.
 */
#include "actors/bosses/scrofa/ScrofaTask.h"

#include <utility>

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {

namespace {
constexpr int32_t kWidth = 380;
constexpr int32_t kHeight = 168;
constexpr int32_t kTurretPoints = 800;

int32_t Int(double v) { return static_cast<int32_t>(v); }
}  // namespace

ScrofaTask::ScrofaTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "scrofa");
    width = kWidth;
    height = kHeight;
    laserRecord = Record(kTypeAimLaser, 3, 0, 0, 0, 0);
    value = 0.0;
    // A nonzero parameter brings the boar in full-size from 800 pixels past the right edge in
    // state 4. Zero starts it as a 0.2-scale background figure left of the camera, cruising 5
    // pixels below its record's y.
    if (record.parameter != 0) {
        param = 1.0;
        drawLayer = 10;
        turn = 1;
        state = 4;
        x = CameraX + width + 800;
        speedX = -8;
    } else {
        drawLayer = 27;
        state = 0;
        param = 0.2;
        cruiseY = Int(y) + 5;
        x = CameraX - width;
    }
}

ScrofaTask::~ScrofaTask() = default;

// Creates only missing hit boxes, so state 4's repeated calls build each turret once. Each turret
// sits 83 pixels right of the one before.
void ScrofaTask::BuildTurrets(int32_t y0, int32_t xOffset) {
    for (int i = 0; i < kTurretCount; ++i) {
        if (turrets[i] != nullptr) continue;
        turrets[i].reset(
            new OnlyCollisionTask(Record(kTypeHitBox, 4, Int(x) + 83 * i + xOffset, y0, 22, 24)));
        turrets[i]->map = map;
    }
}

void ScrofaTask::RunFar() {
    const int32_t areaWidth = map != nullptr ? map->Current().width : 0;
    if (CameraX > (areaWidth - 26) * 16) {
        state = 1;
        return;
    }
    // Keep pace with the player and bob about the cruising height.
    const double px = PlayerPosition.x + 10;
    if (x < px && speedX < 4) speedX += 0.06;
    if (x > px && speedX > -3) speedX -= 0.06;
    if (y < cruiseY && speedY < 1) speedY += 0.02;
    if (y > cruiseY && speedY > -1) speedY -= 0.02;
}

void ScrofaTask::Rise() {
    const double sx = x - CameraX;
    // Holds the boar near screen x 160 while it climbs and grows 2% a frame; from 0.2, scale
    // passes 0.8 after about 70 frames (1.02^70 ≈ 4).
    if (sx < 160 && speedX < 3) speedX += 0.06;
    if (sx > 160 && speedX > -3) speedX -= 0.06;
    if (speedY > -4) speedY -= 0.06;
    if (param < 0.8) param *= 1.02;
    const int32_t areaWidth = map != nullptr ? map->Current().width : 0;
    // Once the boar is above the screen top and the camera is within 20 map widths' units of the
    // end, it snaps to full size, centred at CameraX + 190 (half of 380), and builds its turrets.
    if (y < -116 && CameraX >= (areaWidth - 20) * 16) {
        param = 1.0;
        speedX = speedY = 0.0;
        drawLayer = 10;
        state = 2;
        x = CameraX + width / 2;
        y = -140;
        BuildTurrets(-101, -134);
    }
}

void ScrofaTask::Fight() {
    bool anyLeft = false;
    for (int i = 0; i < kTurretCount; ++i) anyLeft = anyLeft || !turretBroken[i];
    if (!anyLeft) {
        // With every turret broken, the facing picks the ending: facing left it sinks as the music
        // fades, otherwise it flees. frame restarts at 0 for the new state.
        if (FacingLeft()) {
            state = 6;
            pxtone_Tune_Fadeout(3600);
        } else {
            state = 5;
        }
        frame = 0;
        return;
    }
    // Drops one explosive ball every 11 frames, rotating through four points 83 pixels apart at
    // frames 0, 11, 22 and 33 of each 44-frame cycle.
    for (int i = 0; i <= 3; ++i) {
        if (frame % 44 != 11 * i) continue;
        const int32_t bx = FacingLeft() ? Int(x) - 83 * i + 156 : Int(x) + 83 * i - 176;
        CreateTask(1, map, kTypeExplosiveBall, bx, Int(y) + 60);
    }
    // Each live turret charges at t = 64 × i and fires 30 frames later; turret 1 would charge at
    // 64 and fire at 94.
    const int32_t t = frame % 192;
    for (int i = 0; i < kTurretCount; ++i) {
        if (turretBroken[i]) continue;
        if (t == 64 * i) charging[i] = 1;
        if (t == 64 * i + 30) {
            const int32_t lx = FacingLeft() ? Int(x) + 83 * i - 42 : Int(x) + 83 * i - 124;
            // The laser record carries its end point in w and h: a vertical line under the turret
            // from y + 75 to y + 175.
            MapObject shot = laserRecord;
            shot.x = lx;
            shot.y = Int(y) + 75;
            shot.w = lx;
            shot.h = Int(y) + 175;
            CreateMapObjectTask(map, shot);
            PlaySE(kSELaser);
            charging[i] = 0;
        }
    }
}

void ScrofaTask::Burst(int32_t count) {
    PlaySE(kSEDestroy);
    for (int k = 0; k < count; ++k) {
        const int32_t ex = Int(x) + GetRandom(348) - 190;
        const int32_t ey = Int(y) + GetRandom(48) - 4;
        Explosion(map, 9, ex, ey);
    }
}

void ScrofaTask::Flee() {
    // A pull back of 1.9 over frames 61 to 79, then 0.2 a frame up to 12. The boar is removed once
    // fully past the right edge, raising an area change only if none is pending.
    if (frame >= 61 && frame <= 79) speedX -= 0.1;
    if (frame >= 80 && speedX < 12) {
        speedX += 0.2;
        if (speedX > 12) speedX = 12;
    }
    if (frame % 10 == 0) Burst(4);
    if (CameraX + 320 < x - width) {
        if (!AreaChangeRequest) AreaChangeRequest = 1;
        dead = 1;
    }
}

void ScrofaTask::Sink() {
    speedY = 0.1;
    if (frame % 8 == 0) Burst(4);
    // At frame 180 the body switches to the wreck cell, is thrown up at 2 a frame and passes to
    // FallIntoWater with frame reset.
    if (frame == 180) {
        PlaySE(kSEExplode);
        cellY = 240;
        speedY = -2;
        state = 7;
        frame = 0;
        for (int k = 0; k < 40; ++k) {
            const int32_t p = 330 + GetRandom(40);
            const int32_t sx = CameraX + GetRandom(304);
            const int32_t sy = Int(y) + GetRandom(112) - 40;
            CreateTask(p, map, kTypeSpray, sx, sy);
        }
    }
}

void ScrofaTask::Splash() {
    AreaChangeRequest = 1;
    PlaySE(kSEExplode);
    PlayBGM("./bgm/bgm3.pttune");
    for (int g = 0; g <= 4; ++g) {
        for (int i = 0; i <= 13; ++i) {
            // Integer division spreads the spray parameters over the 14 columns in odd steps: i =
            // 0 gives -65 / 5 = -13, i = 7 gives 1, and i = 13 gives 13.
            const int32_t p = (10 * i - 65) / 5;
            const int32_t sx = CameraX + 20 + 64 * g + 4 * i;
            CreateTask(p, map, kTypeSpray, sx - 16, Int(y + 60));
            CreateTask(p, map, kTypeSpray, sx - 32, Int(y + 68));
            CreateTask(p, map, kTypeSpray, sx, Int(y + 76));
        }
    }
    for (int k = 0; k <= 9; ++k) {
        for (int j = 0; j <= 2; ++j) Explosion(map, 6, CameraX + 32 * k, CameraY + 192 + 8 * j);
    }
    for (int k = 0; k < 50; ++k) {
        const int32_t p = 230 + GetRandom(40);
        const int32_t sx = CameraX + GetRandom(304);
        const int32_t sy = CameraY + 192 + GetRandom(32);
        CreateTask(p, map, kTypeSpray, sx, sy);
    }
}

void ScrofaTask::FallIntoWater() {
    const double ground = map != nullptr ? map->GetGroundHeight(x) : 240.0;
    // Falls under 0.15 gravity until its base, 67 below y, meets the ground. A null map uses 240
    // as the ground.
    if (ground > y + 67) {
        speedY += 0.15;
    } else {
        speedY = 0.0;
        // The landing runs once: the request is cleared again by the area
        // change, and a second landing would start a second change.
        if (!splashed && !AreaChangeRequest && CameraX > 320) {
            splashed = 1;
            Splash();
        }
    }
    if (frame % 2 == 0) {
        for (int k = 0; k < 4; ++k) {
            const int32_t ex = Int(x) + GetRandom(348) - 190;
            const int32_t ey = Int(y) + GetRandom(70) - 36;
            CreateTask(2, map, kTypeExplodeUp, ex, ey);
        }
    }
    if (y > CameraY + 740) dead = 1;
}

void ScrofaTask::BreakTurret(int i) {
    turretBroken[i] = 1;
    charging[i] = 0;
    PlaySE(kSEExplode);
    DefeatPoints += kTurretPoints;
    const int32_t bx = FacingLeft() ? Int(x) + 83 * i - 60 : Int(x) + 83 * i - 138;
    const int32_t by = Int(y) + 34;
    for (int k = 0; k <= 11; ++k) {
        Explosion(map, 360 + 30 * k, bx, by);
        Explosion(map, 720 + 30 * k, bx, by);
    }
    CreateTask(6, map, kTypeExplodeUp, bx, by);
}

void ScrofaTask::UpdateTurrets() {
    for (int i = 0; i < kTurretCount; ++i) {
        turretFlash[i] = 0;
        if (turretBroken[i]) {
            if (frame % 4 == 0) {
                const int32_t sx = Int(x) + 83 * i + GetRandom(16) - 57 - (FacingLeft() ? 0 : 78);
                const int32_t sy = Int(y) + GetRandom(14) + 48;
                CreateTask(15, map, kTypeSmallSmoke, sx, sy);
            }
            continue;
        }
        OnlyCollisionTask* box = turrets[i].get();
        if (box == nullptr) continue;
        // Boxes are moved onto the body before their own Update, so hits register where the turret
        // is drawn. turretFlash was cleared above, so a turret tints only on frames it is hit.
        box->x = (FacingLeft() ? x - 54 : x - 134) + 83 * i;
        box->y = y + 39;
        box->Update();
        if (!box->dead) AddToHitList(*box);
        turretFlash[i] = box->damage;
        turretLife[i] -= box->damage;
        PlayHitSound(box->damage, frame);
        // turretBroken then skips this turret every frame, so BreakTurret runs once per turret.
        if (turretLife[i] < 1) BreakTurret(i);
    }
}

void ScrofaTask::Update() {
    switch (state) {
        case 0: RunFar(); break;
        case 1: Rise(); break;
        case 2:
            // Lowers the body 1.5 a frame until its centre (y + 84) reaches 80, which takes 91
            // frames from y = -140. Starting the fight at frame 40 puts turret 0's slot behind it,
            // so turret 0 first charges at t = 192.
            if (y + height / 2 < 80) {
                y += 1.5;
            } else {
                frame = 40;
                state = 3;
            }
            break;
        case 3: Fight(); break;
        case 4:
            // While right of CameraX + 288 the boar keeps moving and BuildTurrets makes the boxes.
            // Past that it brakes 0.2 a frame, from -8 to 0 in 40 frames, and the fight starts at
            // frame 96.
            if (x < CameraX + 288) {
                if (speedX < 0) {
                    speedX += 0.2;
                    if (speedX > 0) speedX = 0;
                }
            } else if (speedX != 0) {
                BuildTurrets(Int(y) + 39, -54);
            }
            if (speedX == 0) {
                state = 3;
                frame = 96;
            }
            break;
        case 5: Flee(); break;
        case 6: Sink(); break;
        case 7: FallIntoWater(); break;
        default: break;
    }

    x += speedX;
    y += speedY;
    if (frame % 4 == 0) {
        // Every fourth frame one neighbouring pair of the three charge colour channels swaps, with
        // the index wrapping, which cycles the charge glow's colour.
        const int i = GetRandom(2);
        std::swap(chargeColor[i], chargeColor[(i + 1) % 3]);
    }
    UpdateTurrets();
    AddToDrawList(*this);
    frame += 1;
}

void ScrofaTask::Draw() {
    const double scale = param;
    // Brightness follows scale while the boar is distant: 0.2 gives 0.2 × 159 + 96 = 127, and full
    // size gives 255.
    const int grey = scale < 1.0 ? static_cast<int>(scale * 159 + 96) : 255;
    SetDrawBrightness(grey, grey, grey);
    const int sx = Int(x) - CameraX;
    const int sy = Int(y) - CameraY;
    DrawRectGraphRotated(sx, sy, 0, cellY, kWidth, kHeight, scale, value, graph, 1, turn);
    const double turretOffset = FacingLeft() ? 44 : 122;
    const double chargeOffset = FacingLeft() ? 42 : 124;
    for (int i = 0; i < kTurretCount; ++i) {
        if (turretBroken[i]) continue;
        if (turretFlash[i] > 0) BeginHitTint(turretFlash[i]);
        DrawRectGraphRotated(Int(x - scale * turretOffset + 83 * i * scale) - CameraX,
                             Int(y + 57 * scale) - CameraY, 208, 176, 26, 38, scale, 0.0, graph, 1,
                             0);
        // Restores the body's grey rather than full brightness, so distant turrets stay dimmed
        // after a hit tint.
        if (turretFlash[i] > 0) SetDrawBrightness(grey, grey, grey);
        if (charging[i]) {
            const int radius = ((frame / 2) % 2) * 3 + 3;
            DrawCircle(Int(x - scale * chargeOffset + 83 * i * scale) - CameraX,
                       Int(y + 75 * scale) - CameraY, radius,
                       GetColor(chargeColor[0], chargeColor[1], chargeColor[2]), 1);
        }
    }
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic
