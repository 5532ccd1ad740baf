/*
 * Fades a floating eye in over ten frames by growing `value`, its draw scale, and brightness. On
 * the first frame after that it aims once at the player and flies at that fixed velocity until it
 * leaves the view. Only fully appeared eyes join the hit list. The fast kind also dies when the
 * point in StageSignals[0], [1] comes within 44 pixels.
 */
#include "actors/watchers/WatcherTask.h"

#include <algorithm>

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace brennic {

WatcherTask::WatcherTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "watcher");
    drawLayer = 11;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 12;
    hitHeight = 0;
    life = 1;
    cellY = record.parameter;
    value = 0.0;
}

void WatcherTask::Update() {
    const bool fast = cellY == 32;
    if (fast) {
        const double dx = x - StageSignals[0], dy = y - StageSignals[1];
        // The squared distance is compared, which avoids a square root.
        if (dx * dx + dy * dy < 44.0 * 44.0) life = 0;
    }
    if (life <= 0 && !dead)
        StandardDeathAt(*this, static_cast<int32_t>(x - 16), static_cast<int32_t>(y - 16));

    const bool appearing = value < 1.0;
    if (appearing) {
        // Ten steps of 0.1 fall just short of 1.0 in doubles; settle on 1.0
        // so the eye appears in ten frames and is drawn at its true size.
        value += 0.1;
        if (value > 0.99) value = 1.0;
        // Brightness steps 25, 51, ... up to 255.
        brightness = std::min(255, static_cast<int>(value * 255));
    } else {
        // A zero velocity marks an eye not yet aimed, so it aims once. The fast eye moves at 2.0
        // and the slow one at 1.6.
        if (speedX == 0.0 && speedY == 0.0) {
            double v[2];
            GetAimVector(v, x, y, PlayerPosition.x + 10, PlayerPosition.y, fast ? 2.0 : 1.6);
            speedX = v[0];
            speedY = v[1];
            drawLayer = 10;
        }
        x += speedX;
        y += speedY;
    }

    if (frame % 4 == 1) {
        cellX += 32;
        // Cells 0, 32, 64, 96, changing every four frames.
        if (cellX > 96) cellX = 0;
    }
    // Removed once outside the box from 32 left of and above the camera to 352 right and 272
    // below.
    if (x < CameraX - 32 || x > CameraX + 352 || y < CameraY - 32 || y > CameraY + 272) dead = 1;

    frame += 1;
    AddToDrawList(*this);
    if (!dead && !appearing) AddToHitList(*this);
}

void WatcherTask::Draw() {
    SetDrawBrightness(brightness, brightness, brightness);
    // `value` is the scale, so the eye grows from 0.1 to full size while fading in.
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         width, height, value, 0.0, graph, 1, turn);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic
