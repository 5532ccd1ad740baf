/*
 * A two-barrel wall cannon that waits 30 frames, then fires a copy of a stored laser record every
 * 40 frames, taking the barrels in turn. Update handles its death, steps the state machine and
 * removes it once it scrolls off. It then works out the hit flash and queues it for drawing and,
 * while alive, for hits. Draw adds a flickering glow on whichever barrel is charging.
 */
#include "actors/cannons/TwinCannonTask.h"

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

TwinCannonTask::TwinCannonTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "canons");
    // Stage 3 uses the sheet's top row; every other stage, and no map at all, uses the row at 40.
    cellY = (map != nullptr && map->stageNumber == 3) ? 0 : 40;
    drawLayer = 11;
    hitShape = kHitRect;
    hitX = 8;
    hitY = 0;
    hitWidth = 36;
    hitHeight = 36;
    life = 45;
    lastLife = 45;
    // This is the template for each laser. Only x changes per shot, so the shot's y is fixed here,
    // 3 pixels below the cannon's top.
    laserRecord = Record(kTypeVLLaser, -4, 0, static_cast<int32_t>(y) + 3, 32, 6);
}

void TwinCannonTask::Update() {
    if (life <= 0 && !dead) {
        PlaySE(kSEDestroy);
        for (int k = 0; k < 8; ++k) {
            Explosion(map, 360 + 45 * k, static_cast<int32_t>(x) + 8, static_cast<int32_t>(y) + 4);
            Explosion(map, 720 + 45 * k, static_cast<int32_t>(x) + 8, static_cast<int32_t>(y) + 4);
        }
        DefeatPoints += 200;
        dead = 1;
    }
    if (state == 0) {
        // Jumping from 30 to 49 makes the next frame 50, so frame % 80 first reaches phase 50.
        // That lights the first barrel's glow before any shot leaves.
        if (frame == 30) {
            frame = 49;
            state = 1;
        }
    } else {
        if (frame % 4 == 0) {
            // GetRandom(2) gives 0..2 in the kit, so this swaps a random neighbouring pair of the
            // three colour channels, wrapping from blue back to red.
            const int i = GetRandom(2);
            std::swap(chargeColor[i], chargeColor[(i + 1) % 3]);
        }
        const int phase = frame % 80;
        // Phase 0 fires the first barrel at x - 4 and puts out its glow; phase 40 does the same
        // for the second barrel at x + 12. Each glow relights 10 frames after the other barrel
        // fires, so it shows for 30 frames before its own shot.
        if (phase == 0 || phase == 40) {
            MapObject shot = laserRecord;
            shot.x = static_cast<int32_t>(x) + (phase == 0 ? -4 : 12);
            CreateMapObjectTask(map, shot);
            PlaySE(kSELaser);
            (phase == 0 ? firstCharging : secondCharging) = 0;
        }
        if (phase == 10) secondCharging = 1;
        if (phase == 50) firstCharging = 1;
    }
    // It is removed once the camera's left edge, less 16, has passed its right edge.
    if (CameraX - 16 > x + width) dead = 1;

    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    frame += 1;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

void TwinCannonTask::Draw() {
    DrawWithHitTint(*this, flash);
    const int sx = static_cast<int>(x) - CameraX, sy = static_cast<int>(y) - CameraY;
    // The radius alternates between 3 and 6, changing every two frames.
    const int r = ((frame / 2) % 2) * 3 + 3;
    const unsigned int colour = GetColor(chargeColor[0], chargeColor[1], chargeColor[2]);
    if (firstCharging) DrawCircle(sx + 2, sy + 6, r, colour, 1);
    if (secondCharging) DrawCircle(sx + 18, sy + 6, r, colour, 1);
}

}  // namespace brennic
