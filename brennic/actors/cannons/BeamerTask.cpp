/*
 * Drives one beamer per frame as a three-state machine. It sinks, slides sideways until the player
 * is under it, then fires a vertical laser built from a copy of laserRecord, and after every third
 * shot it sinks again. Update moves it by speedX and by speedY plus param. It flags the beamer
 * dead once it leaves the band from 80 pixels above to 240 below the camera top. It registers the
 * beamer for drawing and, while not dead, for hits. Draw renders the tinted body plus a one-pixel
 * strip and two thrusters that change every 3 frames.
 */
#include "actors/cannons/BeamerTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

BeamerTask::BeamerTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "beamer");
    drawLayer = 11;
    hitShape = kHitCircle;
    hitX = 16;
    hitY = 16;
    hitWidth = 14;
    hitHeight = 0;
    life = 70;
    lastLife = 70;
    // Template for every laser; only its x and y are replaced when a shot is made.
    laserRecord = Record(kTypeVLLaser, 102, 0, 0, 6, 32);
}

void BeamerTask::Update() {
    if (life <= 0 && !dead) {
        dead = 1;
        PlaySE(kSEDestroy);
        for (int k = 0; k < 8; ++k) {
            Explosion(map, 360 + 45 * k, static_cast<int32_t>(x), static_cast<int32_t>(y));
            Explosion(map, 720 + 45 * k, static_cast<int32_t>(x), static_cast<int32_t>(y));
        }
        DefeatPoints += 300;
    }
    // Compares the player's centre (x + 10) with the beamer's (x + 16). The direction is fixed
    // when a slide starts, because state 1 never changes speedX.
    const double toward = PlayerPosition.x + 10 > x + 16 ? 1.0 : -1.0;
    switch (state) {
        case 0:
            speedX = 0.0;
            speedY = 0.93;
            if (frame == 60) {
                speedY = 0.0;
                state = 1;
                frame = 0;
                speedX = 1.5 * toward;
            }
            break;
        case 1:
            // Stops once the player's centre is within 8 pixels of the beamer's centre.
            if (PlayerPosition.x + 10 > x + 8 && PlayerPosition.x + 10 < x + 24) {
                speedX = 0.0;
                frame = 0;
                state = 2;
            }
            break;
        case 2:
            if (frame == 2) {
                MapObject shot = laserRecord;
                shot.x = static_cast<int32_t>(x) + 13;
                shot.y = static_cast<int32_t>(y) + 37;
                CreateMapObjectTask(map, shot);
                PlaySE(kSELaser);
                shots += 1;
            }
            if (frame == 30) {
                // Shots 1 and 2 of each set go back to sliding, while shot 3 returns to the
                // descent.
                if (shots % 3 != 0) {
                    state = 1;
                    frame = 0;
                    speedX = 2.0 * toward;
                } else {
                    state = 0;  // keeps frame 30: a shorter descent
                }
            }
            break;
        default: break;
    }
    x += speedX;
    y += speedY + param;
    if (y - CameraY > 240 || y - CameraY < -80) dead = 1;

    frame += 1;
    // HitFlash needs the previous life, so it must run before lastLife is overwritten.
    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

void BeamerTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX, sy = static_cast<int>(y) - CameraY;
    BeginHitTint(flash);
    DrawRectGraph(sx, sy, 0, 0, width, height, graph, 1, turn);
    EndHitTint(flash);
    DrawRectGraph(sx, sy + 11, 32, (frame / 3) % 4, 32, 1, graph, 1, 0);
    const int thruster = (frame / 3) % 2 == 0 ? 32 : 48;
    DrawRectGraph(sx - 13, sy + 19, thruster, 16, 16, 16, graph, 1, 0);
    DrawRectGraph(sx + 29, sy + 19, thruster, 16, 16, 16, graph, 1, 1);
}

}  // namespace brennic
