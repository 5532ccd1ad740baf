/*
 * Makes a spark that flies at a fixed velocity, shrinking 1 px and fading 10 alpha a frame, drawn
 * with additive blending.
 */
#include "actors/bosses/protohermes/HermesBigCannonEffectTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

HermesBigCannonEffectTask::HermesBigCannonEffectTask(int32_t p, MapData* map_, int32_t x_,
                                                     int32_t y_)
    : Character(Record(kTypeHermesBigCannonEffect, p, x_, y_, 0, 0)) {
    map = map_;
    drawLayer = 10;
    // E.g. p = 90 puts the lowest direction at 140 degrees, down and to the right.
    const double a = (p + 50 + GetRandom(260)) * kPi / 180.0;
    speedX = 5.0 * std::sin(a);
    speedY = -5.0 * std::cos(a);
}

void HermesBigCannonEffectTask::Update() {
    radius -= 1;
    // A radius of 16 ends the spark after 16 updates; alpha reaches 0 after 14.
    if (radius <= 0) dead = 1;
    if (alpha > 0) alpha -= 10;
    x += speedX;
    y += speedY;
    frame += 1;
    if (!dead) AddToDrawList(*this);
}

void HermesBigCannonEffectTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ADD, alpha);
    DrawCircle(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, radius,
               GetColor(231, 165, 99), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
