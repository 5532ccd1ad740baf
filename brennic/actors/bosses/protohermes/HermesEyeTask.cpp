/*
 * Brightens the wake-up eye glow from alpha 15 to 255 in four updates of 60, then fades it,
 * drawing it additively on a fixed screen row rather than following the camera's y.
 */
#include "actors/bosses/protohermes/HermesEyeTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

HermesEyeTask::HermesEyeTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeHermesEye, p, x_, y_, 64, 64)) {
    map = map_;
    graph = SheetOf(map, "hermes");
    drawLayer = 16;
    cellX = 192;
    cellY = 64;
    screenY = y_ - 32.0;
}

void HermesEyeTask::Update() {
    if (phase == 0) {
        alpha += 60;
        if (alpha >= 255) {
            alpha = 255;
            phase = 1;
        }
    } else {
        // From 255 the fade takes 32 updates: 255 - 256 = -1 is the first negative value and sets
        // dead.
        alpha -= 8;
        if (alpha < 0) dead = 1;
    }
    frame += 1;
    // Joined also in its last update: the kit clamps the negative alpha.
    AddToDrawList(*this);
}

void HermesEyeTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ADD, alpha);
    DrawRectGraph(static_cast<int>(x) - CameraX, static_cast<int>(screenY), cellX, cellY, width,
                  height, graph, 1, turn);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
