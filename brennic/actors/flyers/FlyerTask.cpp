/*
 * Moves a jet through a three-state machine in Update. It brakes until its x speed reaches zero,
 * shows its muzzle flash, and on frame 30 of that state fires one bullet. It then picks a vertical
 * drift toward the player's side and speeds up to the right until it passes the view's right edge.
 * Draw puts the flashing muzzle over the default sprite.
 */
#include "actors/flyers/FlyerTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

FlyerTask::FlyerTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeFlyer, p, x_, y_, 40, 32)) {
    map = map_;
    graph = SheetOf(map, "flyer");
    drawLayer = 10;
    hitShape = kHitRect;
    hitX = 12;
    hitY = 2;
    hitWidth = 24;
    hitHeight = 24;
    life = 1;
    // The start speed is 4.2 plus a random amount; braking takes 0.2 per frame, so 4.2 alone stops
    // in 21 frames.
    param = GetRandom(3) + 4.2;
    value = 0.0;
}

void FlyerTask::Update() {
    if (life <= 0 && !dead) StandardDeath(*this);

    if (state == 0) {
        param -= 0.2;
        if (param <= 0) {
            param = 0;
            state = 1;
            muzzle = 1;
            frame = 0;
        }
    } else if (state == 1) {
        if (frame == 30) {
            PlaySE(kSEMissile);
            muzzle = 0;
            CreateTask(0, map, kTypeFlyerBullet, static_cast<int32_t>(x) + 16,
                       static_cast<int32_t>(y));
            // Together with the constant -0.5 applied each frame, the net y speed is -2.5 (player
            // above) or 1.5 (player below).
            value = y + 16 > PlayerPosition.y ? -2.0 : 2.0;
            state = 2;
            // It leaves by first backing off at -2.5, then gains 0.2 a frame up to 4.
            param = -2.5;
        }
    } else {
        if (param < 4) param += 0.2;
        if (x > CameraX + 320) dead = 1;
    }

    x += param;
    y += value - 0.5;
    // Three animation rows, each held for 2 frames.
    cellY = ((frame / 2) % 3) * 32;
    frame += 1;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

void FlyerTask::Draw() {
    Character::Draw();
    if (muzzle) {
        // The flash sits 9 pixels in from the jet's right edge and alternates between two 18-pixel
        // cells every 2 frames.
        DrawRectGraph(static_cast<int>(x + width - 9) - CameraX, static_cast<int>(y + 7) - CameraY,
                      ((frame / 2) % 2) * 18, 96, 18, 18, graph, 1, 0);
    }
}

}  // namespace brennic
