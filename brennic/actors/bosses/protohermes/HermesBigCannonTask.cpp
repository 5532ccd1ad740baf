/*
 * Moves a cannon ball straight at a velocity set once from its direction. Update ends it when it
 * is shot down, leaves the 320 x 240 view or the boss is beaten. A ball that is shot down leaves
 * three sparks, each given the ball's direction.
 */
#include "actors/bosses/protohermes/HermesBigCannonTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

HermesBigCannonTask::HermesBigCannonTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeHermesBigCannon, p, x_, y_, 48, 48)) {
    map = map_;
    graph = SheetOf(map, "hermes");
    drawLayer = 11;
    cellX = 208;
    cellY = 128;
    hitShape = kHitCircle;
    hitX = 24;
    hitY = 24;
    hitWidth = 16;
    hitHeight = 0;
    // Takes one more hit on stage 2.
    life = (map != nullptr && map->stageNumber == 2) ? 4 : 3;
    direction = p;
    // Toward the point 100 px away in that direction, at 6 px a frame.
    const double a = direction * kPi / 180.0;
    speedX = 6.0 * std::sin(a);
    speedY = -6.0 * std::cos(a);
}

void HermesBigCannonTask::Update() {
    x += speedX;
    y += speedY;
    if (life <= 0) {
        for (int i = 0; i < 3; ++i) {
            // Sparks start at the cell centre, 24 px in from the top-left.
            CreateTask(direction, map, kTypeHermesBigCannonEffect, static_cast<int32_t>(x) + 24,
                       static_cast<int32_t>(y) + 24);
        }
        dead = 1;
    } else if (BossDefeated || x + width < CameraX || x > CameraX + 320 || y + height < CameraY ||
               y > CameraY + 240) {
        dead = 1;
    }
    frame += 1;
    if (!dead) {
        AddToHitList(*this);
        AddToDrawList(*this);
    }
}

void HermesBigCannonTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ADD, 144);
    DrawRectGraph(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY, width,
                  height, graph, 1, turn);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
