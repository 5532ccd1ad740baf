/*
 * Runs a manta that keeps its place on the screen in screenY and recomputes its world y from
 * CameraY every frame. In state 0 it moves at 5 pixels a frame and brakes near its surfacing
 * height. Two frames after stopping, Leap bursts a ring of droplets and aims it at the player, and
 * it then flies straight until it leaves the screen. It is drawn as a dark shape and cannot be hit
 * until it leaps.
 */
#include "actors/flyers/MantaTask.h"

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
constexpr double kPi = 3.14159265358979323846;
}

MantaTask::MantaTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeManta, p, x_, y_, 32, 32)) {
    map = map_;
    graph = SheetOf(map, "manta");
    drawLayer = 24;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 13;
    hitHeight = 0;
    life = 4;
    lastLife = 4;
    // It starts 240 screen pixels from p.
    screenY = p - 240;
    speedX = 5.0;
    // speedY is the draw angle here, so the shape starts turned half a turn.
    speedY = kPi;
}

// A ring of droplets bursts out of the water and the manta jumps at the
// player.
void MantaTask::Leap() {
    state = 2;
    frame = 0;
    drawLayer = 10;
    const int32_t ix = static_cast<int32_t>(x), isy = static_cast<int32_t>(screenY);
    for (int i = 0; i <= 5; ++i) {
        // Integer division spreads the droplets' x speeds: i 0 through 5 give p 145, 147, 149,
        // 151, 153, 155, that is -0.5 to 0.5. Each leap makes 108 droplets.
        const int32_t p = (i * 10 - 25) / 5 + 150;
        for (int j = 0; j <= 5; ++j) {
            CreateTask(p, map, kTypeSpray, ix + 4 * i - 14, isy + 4 * j - 10);
            CreateTask(p, map, kTypeSpray, ix + 4 * i - 12, isy + 4 * j - 12);
            CreateTask(p, map, kTypeSpray, ix + 4 * i - 10, isy + 4 * j - 10);
        }
    }
    PlaySE(kSESpray);
    double v[2];
    // The aim is toward the player's x + 10 at speed 3. The x part goes to value and the y part to
    // speedX, and the draw angle is measured from straight up.
    GetAimVector(v, x, y, PlayerPosition.x + 10, PlayerPosition.y, 3.0);
    value = v[0];
    speedX = v[1];
    speedY = GetVectorAngle(0, -100, value, speedX);
}

void MantaTask::Update() {
    if (life <= 0 && !dead) {
        PlaySE(kSEDestroy);
        DefeatPoints += 50;
        dead = 1;
        for (int i = 0; i < 3; ++i)
            Explosion(map, 0, static_cast<int32_t>(x - 16), static_cast<int32_t>(y - 16));
    }

    if (state == 0) {
        // Braking from 5 by 0.2 a frame takes 25 frames and covers 65 pixels, so starting at 66
        // short of param leaves it stopped about one pixel short.
        if (speedX > 0 && screenY >= param - 66) speedX -= 0.2;
        if (speedX <= 0) {
            state = 1;
            frame = 0;
        }
    } else if (state == 1) {
        if (frame == 2) Leap();
    } else if (screenY > 256 || screenY < -16 || x > 336 || x < -16) {
        dead = 1;
    }

    x += value;
    screenY += speedX;
    // Recomputing y from the camera each frame holds the manta still on the screen while the
    // camera moves.
    y = screenY + CameraY;
    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    frame += 1;
    AddToDrawList(*this);
    if (!dead && state == 2) AddToHitList(*this);
}

void MantaTask::Draw() {
    if (state == 2) {
        BeginHitTint(flash);
    } else {
        SetDrawBrightness(0, 0, 0);  // a dark shape under the water
    }
    DrawRectGraphRotated(TruncToInt(x) - CameraX, TruncToInt(y) - CameraY, cellX, cellY, width,
                         height, 1.0, speedY, graph, 1, 0);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic
