/*
 * Runs the tank as a state machine in Update: waiting, driving in, firing and exploding. frame is
 * reset on each state change, so the timings in Fire and Explode count from entry. A separately
 * owned hit box stands in for the low beam, and one prebuilt bolt record is reused for both charge
 * ports. After the death sequence, the tank creates its own replacement in the waiting state.
 */
#include "actors/tanks/SyncerusTask.h"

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
constexpr int32_t kDeathFrames = 110;
}  // namespace

SyncerusTask::SyncerusTask(const MapObject& record, MapData* map_)
    : Character(record), boltRecord(Record(kTypeVLLaser, -203, 0, 0, 32, 6)) {
    map = map_;
    graph = SheetOf(map, "syncerus");
    drawLayer = 12;
    life = 90;
    lastLife = life;
    hitShape = kHitRect;
    hitX = 5;
    hitY = 5;
    hitWidth = 80;
    hitHeight = 38;
    state = record.parameter;
    // A replacement, with parameter -1, is worth no points.
    points = record.parameter == 0 ? 500 : 0;
    y -= 8;
}

SyncerusTask::~SyncerusTask() = default;

// Charge ports only start while the tank sits low in the view.
bool SyncerusTask::InViewHeight(double top) const {
    return top - CameraY > 144 && top - CameraY < 208;
}

void SyncerusTask::Fire() {
    if (frame % 4 == 0) {
        const int i = GetRandom(2);
        std::swap(chargeColor[i], chargeColor[(i + 1) % 3]);
    }
    // The beam charges from frame 20 of the firing state and is on from frame 70.
    if (frame == 20) laser = 1;
    if (frame == 70) laser = 2;
    if (laser == 2 && frame % 20 == 10 && y - CameraY >= 0 && y - CameraY < 240) PlaySE(kSEFlame);

    // Each 120-frame cycle charges the upper port at 40 and fires it at 80, then charges the lower
    // port at 100 and fires it at 20 of the next cycle. A port that did not charge because the
    // tank was outside the height band fires nothing.
    const int m = frame % 120;
    if (m == 40 && InViewHeight(y)) upperCharge = 1;
    if (m == 80 && upperCharge) {
        boltRecord.x = static_cast<int32_t>(x);
        boltRecord.y = static_cast<int32_t>(y) + 6;
        CreateMapObjectTask(map, boltRecord);
        PlaySE(kSELaser);
        upperCharge = 0;
    }
    if (m == 100 && InViewHeight(y + 30)) lowerCharge = 1;
    if (m == 20 && lowerCharge) {
        boltRecord.x = static_cast<int32_t>(x);
        boltRecord.y = static_cast<int32_t>(y) + 36;
        CreateMapObjectTask(map, boltRecord);
        PlaySE(kSELaser);
        lowerCharge = 0;
    }
}

void SyncerusTask::Explode() {
    // Explosions are placed one layer below the tank.
    const int32_t p = drawLayer - 1;
    if (frame % 6 == 0) {
        PlaySE(kSEDestroy);
        for (int i = 0; i < 2; ++i) {
            const int32_t ex = static_cast<int32_t>(x + GetRandom(width - 32));
            const int32_t ey = static_cast<int32_t>(y + GetRandom(48) - 16);
            Explosion(map, p, ex, ey);
        }
    }
    if (frame == kDeathFrames) {
        PlaySE(kSEExplode);
        for (int r = 0; r < 4; ++r) {
            const int32_t b = 1005 - 10 * r;
            const int32_t codes[5] = {b + 360, b + 360, b, b, b - 360};
            for (int c = 0; c < 5; ++c) {
                Explosion(map, codes[c], static_cast<int32_t>(x) + 16 * c,
                          static_cast<int32_t>(y) + 16 * r - 16);
            }
        }
        // The replacement enters at x = 320. The y + 8 undoes the constructor's y -= 8, so it
        // keeps the same height.
        CreateMapObjectTask(map,
                            Record(kTypeSyncerus, -1, 320, static_cast<int32_t>(y) + 8, 96, 48));
        dead = 1;
    }
}

void SyncerusTask::Update() {
    // The beam hit box is created on the first Update and owned through beam.
    if (beam == nullptr) {
        beam.reset(new OnlyCollisionTask(Record(kTypeHitBox, kHitRect, 0, 0, 112, 4)));
        beam->shotProof = 1;
    }
    // The state < 5 guard lets the points and the state switch happen only once.
    if (life < 1 && state < 5) {
        speed = 0;
        DefeatPoints += points;
        state = 5;
        frame = 0;
    }

    switch (state) {
        case -1:
            // A replacement waits at least 100 frames and until its top is between 0 and 192 in
            // the view.
            if (y - CameraY > 0 && y - CameraY < 192 && frame > 100) {
                frame = 0;
                state = 0;
            }
            break;
        case 0:
            // The tank drives left at 1 pixel per frame until x is at most 256, then starts firing
            // with frame reset to 0.
            if (x > 256) {
                speed = -1;
            } else {
                speed = 0;
                frame = 0;
                state = 2;
            }
            break;
        case 2: Fire(); break;
        case 5: Explode(); break;
        default: break;
    }

    x += speed;
    // The wheel rows cycle through 0, 16 and 32 every four frames, in reverse when moving right.
    if (speed < 0) wheelY = 16 * ((frame / 4) % 3);
    if (speed > 0) wheelY = 16 * (2 - (frame / 4) % 3);

    if (laser == 2 && life > 0) {
        // The beam box is 96 x 4 and ends at the tank's left edge, 22 pixels below its top.
        beam->x = x - 96;
        beam->y = y + 22;
        beam->hitWidth = 96;
        beam->hitHeight = 4;
        beam->Update();
        if (!beam->dead) AddToHitList(*beam);
    }

    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    frame += 1;
    drawLayer = 12;
    AddToDrawList(*this);
    // A waiting replacement, in state -1, is drawn but never hittable.
    if (life > 0 && state >= 0 && !dead) AddToHitList(*this);
}

void SyncerusTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    BeginHitTint(flash);
    DrawRectGraph(sx, sy, 0, 0, width, height, graph, 1, 0);
    DrawRectGraph(sx + 33, sy + 41, 96, wheelY, 16, 16, graph, 1, 0);
    DrawRectGraph(sx + 57, sy + 41, 96, wheelY, 16, 16, graph, 1, 0);
    // The upper wheels are drawn flipped above the hull.
    DrawRectGraph(sx + 33, sy - 9, 96, wheelY, 16, 16, graph, 1, 1);
    DrawRectGraph(sx + 57, sy - 9, 96, wheelY, 16, 16, graph, 1, 1);
    if (life > 0) {
        if (laser == 1)
            DrawRectGraph(sx - 16, sy + 16, 112, 16 * ((frame / 2) % 2), 16, 16, graph, 1, 0);
        if (laser == 2)
            DrawRectGraph(sx - 112, sy + 16, 16, 16 * ((frame / 2) % 3 + 4), 112, 16, graph, 1, 0);
    }
    EndHitTint(flash);
    if (life > 0 && (upperCharge || lowerCharge)) {
        const unsigned int color = GetColor(chargeColor[0], chargeColor[1], chargeColor[2]);
        const int radius = (frame / 2) % 2 ? 9 : 6;
        if (upperCharge) DrawCircle(sx + 5, sy + 9, radius, color, 1);
        if (lowerCharge) DrawCircle(sx + 5, sy + 39, radius, color, 1);
    }
}

}  // namespace brennic
