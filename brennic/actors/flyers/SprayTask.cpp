/*
 * Moves three kinds of water droplet, chosen by p in the constructor. The screen-fixed kind moves
 * relative to the camera and gains upward speed until it rises off the top of the screen. The
 * other kinds fall under gravity in world coordinates until they drop below the y limit held in
 * param. Draw dims the droplets on stage 6 and restores full brightness afterward.
 */
#include "actors/flyers/SprayTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

SprayTask::SprayTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeSpray, p, x_, y_, 4, 4)) {
    map = map_;
    graph = SheetOf(map, "spray");
    drawLayer = 7;
    hitShape = 0;
    life = 1;
    // Stage 6 draws droplets at brightness 176.
    brightness = (map != nullptr && map->stageNumber == 6) ? 176 : 255;
    // By default a droplet ends once it falls back below the height it started at.
    param = y;
    if (p < 100) {
        cellX = GetRandom(3) * 4;
        xSpeed = p / 10.0;
        // p 0 hops up by GetRandom(1) + 0.5; other small droplets hop by GetRandom(2) + 0.5.
        speedX = p == 0 ? -(GetRandom(1) + 0.5) : -(GetRandom(2) + 0.5);
    } else if (p < 200) {
        cellX = GetRandom(3) * 4;
        screenFixed_ = true;
        value = (p - 150) / 10.0;
        screenY = y;
        // The y speed starts at 0 and Update takes 0.5 from it each frame, so the droplet rises
        // faster and faster.
        speedX = 0.0;
    } else if (p < 400) {
        width = height = 16;
        const bool far = p >= 300;
        cellX = GetRandom(2) * 16;
        cellY = far ? 24 : 8;
        turn = static_cast<uint8_t>(GetRandom(1));
        // For example p 260 moves 1.0 a frame right, and p 340 moves 1.0 a frame left.
        xSpeed = (p - (far ? 350 : 250)) / 10.0;
        speedX = -(GetRandom(3) + (far ? 1.5 : 0.5));
        if (far) param = y + 240;
    } else {
        dead = 1;  // no such kind
    }
}

void SprayTask::Update() {
    if (screenFixed_) {
        x += value;
        screenY += speedX;
        speedX -= 0.5;
        y = screenY + CameraY;
        if (screenY < -4) dead = 1;
    } else {
        x += xSpeed;
        y += speedX;
        speedX += 0.2;
        // Gravity is 0.2 a frame; a hop of -1.5 peaks after about 8 frames.
        if (y > param) dead = 1;
    }
    frame += 1;
    if (!dead) AddToDrawList(*this);
}

void SprayTask::Draw() {
    if (brightness != 255) SetDrawBrightness(brightness, brightness, brightness);
    Character::Draw();
    if (brightness != 255) SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic
