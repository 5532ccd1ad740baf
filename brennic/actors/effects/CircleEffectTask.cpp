/*
 * Holds the colour and drawing helpers shared by both circle effects, plus the expanding ring. The
 * ring starts at radius 0 and alpha 255, grows 8 pixels and fades 10 each frame, and dies on its
 * 26th update when alpha reaches -5.
 */
#include "actors/effects/CircleEffectTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

int32_t CircleColor(int32_t p) {
    if (p != 0) return p;
    // Drawn one by one so the random stream is read red, green, blue.
    const int r = GetRandom(255);
    const int g = GetRandom(255);
    const int b = GetRandom(255);
    return static_cast<int32_t>(GetColor(r, g, b));
}

void DrawCircleEffect(const Character& task, int32_t color, int32_t alpha) {
    SetDrawBlendMode(KIT_BLEND_ADD, alpha);  // the kit clamps alpha to 0..255
    DrawCircle(static_cast<int>(task.x) - CameraX, static_cast<int>(task.y) - CameraY, task.width,
               static_cast<unsigned int>(color), 1);
    // Restores normal blending so later draws are not additive.
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

CircleEffectTask::CircleEffectTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeCircleEffect, p, x_, y_, 0, 0)) {
    map = map_;
    drawLayer = 9;
    color = CircleColor(p);
    alpha = 255;
    width = 0;
}

void CircleEffectTask::Update() {
    alpha -= 10;
    width += 8;
    if (alpha <= 0) dead = 1;
    AddToDrawList(*this);
}

void CircleEffectTask::Draw() { DrawCircleEffect(*this, color, alpha); }

}  // namespace brennic
