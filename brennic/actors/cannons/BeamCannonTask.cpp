/*
 * Runs a cannon as a state machine. It rises to above y 72, then moves 3 per frame until the
 * player's y lies between y + 16 and y + 22, then fires one laser and resumes tracking. At zero
 * life it scores once, explodes while falling for 60 frames and then smokes. A wreck without an
 * owner is marked dead once it is well outside the view.
 */
#include "actors/cannons/BeamCannonTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

BeamCannonTask::BeamCannonTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "guarder");
    drawLayer = 12;
    hitShape = kHitCircle;
    hitX = 32;
    hitY = 16;
    hitWidth = 16;
    hitHeight = 0;
    life = 320;
    lastLife = 320;
    // The laser record is 48 by 6 and starts 6 left of the cannon. Its y is filled in at each
    // shot.
    laserRecord = Record(kTypeVLLaser, -4, static_cast<int32_t>(x) - 6, 0, 48, 6);
    speedX = 0.0;
}

void BeamCannonTask::Update() {
    // Checked before the switch so the fall starts in the same frame. The state < 5 guard adds the
    // points only once.
    if (life < 1 && state < 5) {
        DefeatPoints += 1200;
        cellY = 40;
        state = 5;
        frame = 0;
    }
    switch (state) {
        case 0:
            y -= 3;
            if (y < 72) state = 1;
            break;
        case 1:
            // For example, with y 100 and the player at 110: 110 < 116 moves y to 97, then to 94.
            // Now 110 lies within 110 to 116, so firing starts.
            if (PlayerPosition.y < y + 16) {
                y -= 3;
            } else if (PlayerPosition.y > y + 22) {
                y += 3;
            } else {
                state = 2;
                frame = 0;
            }
            break;
        case 2:
            // Frame was reset on entering state 2. The shot leaves 4 frames after lining up, and
            // tracking resumes at frame 26, so shots are at least 26 frames apart.
            if (frame == 4) {
                MapObject shot = laserRecord;
                shot.y = static_cast<int32_t>(y) + 16;
                CreateMapObjectTask(map, shot);
                PlaySE(kSELaser);
            }
            if (frame == 26) state = 1;
            break;
        case 5:
            // An explosion every second frame for 60 frames, with the destroy sound on every
            // fourth.
            if (frame < 60 && frame % 2 == 0) {
                const int32_t ex = static_cast<int32_t>(x) + GetRandom(32);
                const int32_t ey = static_cast<int32_t>(y) + GetRandom(32) - 16;
                Explosion(map, 11, ex, ey);
                if (frame % 4 == 0) PlaySE(kSEDestroy);
            }
            // speedX starts at 0 and grows 0.2 per frame. The fall stops once y reaches 192,
            // though the last step can pass it.
            if (y < 192) {
                y += speedX;
                speedX += 0.2;
            }
            if (frame > 59) state = 6;
            break;
        case 6:
            // A smoke puff every third frame, placed over the wreck's upper area.
            if (frame % 3 == 0) {
                const int32_t sx = static_cast<int32_t>(x) + GetRandom(32) + 12;
                const int32_t sy = static_cast<int32_t>(y) + GetRandom(24);
                CreateTask(15, map, kTypeSmallSmoke, sx, sy);
            }
            // Nothing else ends a wreck that no owner deletes; without this it
            // would smoke for the rest of the stage play.
            if (!owned && (x + width + 64 < CameraX || x > CameraX + 384)) dead = 1;
            break;
        default: break;
    }
    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    frame += 1;
    AddToDrawList(*this);
    // A destroyed cannon keeps drawing but can no longer be hit.
    if (life >= 1 && !dead) AddToHitList(*this);
}

void BeamCannonTask::Draw() {
    BeginHitTint(flash);
    Character::Draw();
    // The gun is drawn 48 right of x and 3 below y, and is mirrored with `turn`.
    DrawRectGraph(static_cast<int>(x) + 48 - CameraX, static_cast<int>(y) + 3 - CameraY, 0, 80, 37,
                  32, graph, 1, turn);
    EndHitTint(flash);
}

}  // namespace brennic
