/*
 * Runs the hopping gunner as a state machine in `state`. Each frame Update reads the ground height
 * into speedY, handles death and leaving the view, dispatches to Jump or Fire, then applies param
 * and value as x and y speeds. Jump lands it into a 20-frame crouch. Fire charges for 40 frames,
 * sends a VLLaser record through CreateMapObjectTask, and at frame 72 starts the next jump.
 */
#include "actors/watchers/SpringerTask.h"

#include <utility>

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

SpringerTask::SpringerTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "springer");
    const int32_t stage = map != nullptr ? map->stageNumber : 1;
    // On stage 5 a record above y 32 hangs high. It is raised 48 pixels, starts without upward
    // speed and draws on layer 9 rather than 14.
    const bool hangsHigh = stage == 5 && record.y < 32;
    drawLayer = stage == 2 ? 23 : (stage == 5 ? (hangsHigh ? 9 : 14) : 0);
    hitShape = kHitRect;
    hitX = 6;
    hitY = 2;
    hitWidth = 20;
    hitHeight = 30;
    life = 38;
    lastLife = 38;
    points = stage == 5 ? 0 : 200;
    width = 32;
    height = 38;
    triggerDistance = record.h;
    // A parameter of 20 gives a first jump at 2.0 pixels a frame.
    param = record.parameter / 10.0;
    // At -5 rising and 0.2 gravity, the jump peaks after 25 frames.
    value = hangsHigh ? 0.0 : -5.0;
    if (hangsHigh) y -= 48;
    FacePlayer(*this);
    state = -1;
    laserRecord = Record(kTypeVLLaser, 0, 0, 0, 32, 6);
}

void SpringerTask::Jump() {
    value += 0.2;
    // Ten frames into a jump it becomes hittable and is drawn on layer 9.
    if (frame == 10) {
        active = 1;
        drawLayer = 9;
    }
    // Moving left into a wall: turn back.
    if (param < 0 && map != nullptr && map->GetGroundHeight(x + 4) < y + 30) {
        param = -param;
        turn = 0;
    }
    // It lands when falling and the next step would reach the ground. The taller 43-pixel crouch
    // is placed with its feet on the ground.
    if (value > 0 && y + height + value >= speedY) {
        height = 43;
        cellX = 32;
        hitHeight = 38;
        y = speedY - 43;
        param = 0.0;
        value = 0.0;
        frame = 0;
        state = 1;
    }
}

void SpringerTask::Fire() {
    if (frame == 10) charging = 1;
    if (frame >= 11 && frame <= 39 && frame % 4 == 0) {
        const int i = GetRandom(2);
        // GetRandom(2) is 0..2. Every fourth frame it swaps two neighbouring channels, which
        // flickers the charge colour.
        std::swap(chargeColor[i], chargeColor[(i + 1) % 3]);
    }
    // At frame 40 the laser fires only if the springer still lives. It starts 16 pixels left of x
    // or 40 right of it, with parameter ±4 by facing.
    if (frame == 40) {
        charging = 0;
        if (life > 0) {
            MapObject shot = laserRecord;
            if (turn) {
                shot.parameter = -4;
                shot.x = static_cast<int32_t>(x) - 16;
            } else {
                shot.parameter = 4;
                shot.x = static_cast<int32_t>(x) + 40;
            }
            shot.y = static_cast<int32_t>(y) + 7;
            CreateMapObjectTask(map, shot);
            PlaySE(kSELaser);
        }
    }
    if (frame == 60) cellX = 32;
    if (frame == 72) {
        value = -5.0;
        // It jumps toward the way it faced while crouching.
        param = turn ? -2.0 : 2.0;
        frame = 0;
        state = 0;
        cellX = 0;
    }
}

void SpringerTask::Update() {
    // speedY holds the ground height under the centre, not a speed.
    speedY = map != nullptr ? map->GetGroundHeight(x + 16) : 240.0;
    // Only an active springer can die here. The death frame skips the leaving-view check.
    if (active && life <= 0) {
        PlaySE(kSEDestroy);
        DefeatPoints += points;
        param = 0.0;
        value = 0.0;
        active = 0;
        frame = 0;
        state = 5;
    } else if (CameraX > x + 48) {
        dead = 1;
    }

    switch (state) {
        case -1:
            // triggerDistance comes from the record's h.
            if (x - CameraX < triggerDistance) {
                state = 0;
                frame = 0;
                // On stage 5 it is hittable at once and silent. Elsewhere it plays the bush sound
                // and becomes hittable at jump frame 10.
                if (map != nullptr && map->stageNumber == 5) {
                    active = 1;
                } else {
                    PlaySE(kSEBush);
                }
            }
            break;
        case 0: Jump(); break;
        case 1:
            FacePlayer(*this);
            if (frame == 20) {
                state = 2;
                cellX = 64;
                frame = 0;
            }
            break;
        case 2: Fire(); break;
        case 5:
            // Three explosions a frame on frames 0, 1 and 2, nine in all, then it is removed.
            for (int i = 0; i < 3; ++i)
                Explosion(map, 0, static_cast<int32_t>(x), static_cast<int32_t>(y));
            if (frame >= 2) dead = 1;
            break;
        default: break;
    }

    // A waiting springer does not move.
    if (state >= 0) {
        x += param;
        y += value;
    }
    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    frame += 1;
    // Not drawn once life is gone; hit only while active.
    if (life > 0) AddToDrawList(*this);
    if (active && !dead) AddToHitList(*this);
}

void SpringerTask::Draw() {
    DrawWithHitTint(*this, flash);
    const int sx = static_cast<int>(x) - CameraX, sy = static_cast<int>(y) - CameraY;
    // Cell 64 is the firing pose, which adds the 16 x 16 muzzle piece in front of it.
    if (cellX == 64) DrawRectGraph(turn ? sx - 16 : sx + 32, sy, 96, 0, 16, 16, graph, 1, turn);
    if (charging) {
        // The charge ball's radius alternates between 3 and 6 every two frames.
        const int r = ((frame / 2) % 2 + 1) * 3;
        DrawCircle(turn ? sx - 8 : sx + 40, sy + 9, r,
                   GetColor(chargeColor[0], chargeColor[1], chargeColor[2]), 1);
    }
}

}  // namespace brennic
