/*
 * Moves a fire ring. The constructor turns the record's signed parameter into a kind, a sprite row
 * and a speed, then aims the ring at its point. Update adds gravity for the bouncing kind, grows
 * the scale and hit radius, and handles death or leaving the view. It then reflects the ring off
 * the ground, and after stage 2 off ground rising ahead of it, before advancing the animation and
 * the hit flash that Draw tints with. The destroy sound is rationed through the shared
 * DestroySoundCooldown.
 */
#include "actors/shots/BoundFireTask.h"

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int kDestroySoundGap = 6;  // frames before another ring may sound
}

BoundFireTask::BoundFireTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "firering");
    drawLayer = 9;
    double speed = 0.0;
    // A parameter of -15 gives the bouncing kind on row 24 at speed 1.5. A parameter of 15 gives
    // the straight kind on row 0 at the same speed.
    if (record.parameter < 0) {
        bouncing = 1;
        cellY = 24;
        speed = -record.parameter * 0.1;
    } else {
        cellY = 0;
        speed = record.parameter * 0.1;
    }
    double v[2];
    GetAimVector(v, x, y, record.w, record.h, speed);
    speedX = v[0];
    speedY = v[1];
    width = 24;
    height = 24;
    value = 0.5;
    // A ring moving right is drawn mirrored.
    turn = speedX > 0 ? 1 : 0;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    // The radius starts at 4, because 0.5 * 9 truncates to 4, and grows to 9 as the scale reaches
    // 1.
    hitWidth = static_cast<int32_t>(value * 9);
    hitHeight = 0;
    life = 3;
    lastLife = 3;
}

double BoundFireTask::GroundAt(double gx) const {
    // Without a map, the ground is flat at y = 240.
    return map != nullptr ? map->GetGroundHeight(gx) : 240.0;
}

void BoundFireTask::Update() {
    if (bouncing) speedY += 0.1;
    x += speedX;
    y += speedY;
    if (value < 1) {
        value += 0.05;
        hitWidth = static_cast<int32_t>(value * 9);
    }

    if (life <= 0 || BossDefeated) {
        if (!dead) {
            dead = 1;
            // Only a ring that finds the shared cooldown at zero plays the sound and restarts it,
            // so rings destroyed together do not stack the sound.
            if (DestroySoundCooldown == 0) {
                PlaySE(kSEQuietDestroy);
                DestroySoundCooldown = kDestroySoundGap;
            }
            Explosion(map, 12, static_cast<int32_t>(x - 16), static_cast<int32_t>(y - 16));
        }
    } else if (x > CameraX + 336 || x + width < CameraX - 16 || y > CameraY + 256 ||
               y + height < CameraY - 16) {
        dead = 1;
    }

    const int radius = hitWidth;
    const double ground = GroundAt(x);
    // The check runs only while the ring is falling, so a ring already rising is not reflected
    // again.
    if (speedY > 0 && ground < y + radius) {
        if (bouncing) {
            // A bouncing ring keeps four fifths of its speed and is lifted to 20 pixels above the
            // ground.
            speedY = -(speedY * 0.8);
            y = ground - 20;
        } else {
            speedY = -speedY;
        }
    }
    if (map != nullptr && map->stageNumber > 2) {
        // Ground at the leading edge that is higher than the centre counts as a wall and reverses
        // x.
        if ((speedX > 0 && GroundAt(x + radius) < y) || (speedX < 0 && GroundAt(x - radius) < y)) {
            speedX = -speedX;
        }
    }

    if (frame % 3 == 1) {
        cellX += 24;
        if (cellX >= 96) cellX = 0;  // cells 0, 24, 48, 72
    }
    flash = 0;
    // flash holds the life lost this frame; a life of 0 gives no flash.
    if (life >= 1 && life < lastLife) {
        flash = static_cast<uint8_t>(lastLife - life);
        if (frame % 2 == 0) PlaySE(kSEHit);
    }
    lastLife = life;
    frame += 1;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

void BoundFireTask::Draw() {
    BeginHitTint(flash);
    DrawRectGraphRotated(TruncToInt(x) - CameraX, TruncToInt(y) - CameraY, cellX, cellY, width,
                         height, value, 0.0, graph, 1, turn);
    EndHitTint(flash);
}

}  // namespace brennic
