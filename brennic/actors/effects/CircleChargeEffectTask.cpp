/*
 * A charge-up glow. Each frame its radius, kept in width, drops by one from 30 while its additive
 * alpha rises by 10, so it lasts 30 frames and ends near alpha 310, which the kit clamps.
 */
#include "actors/effects/CircleChargeEffectTask.h"

#include "actors/ActorHelpers.h"
#include "actors/effects/CircleEffectTask.h"
#include "engine/TypeIds.h"

namespace brennic {

CircleChargeEffectTask::CircleChargeEffectTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeCircleChargeEffect, p, x_, y_, 0, 0)) {
    map = map_;
    drawLayer = 9;
    color = CircleColor(p);
    alpha = 10;
    width = 30;
}

void CircleChargeEffectTask::Update() {
    width -= 1;
    alpha += 10;
    if (width <= 0) dead = 1;
    AddToDrawList(*this);
}

void CircleChargeEffectTask::Draw() { DrawCircleEffect(*this, color, alpha); }

}  // namespace brennic
