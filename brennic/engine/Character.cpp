/*
 * Gives every task its fields from a map object record, draws its sprite cell offset by the
 * camera, and turns OnlyCollisionTask's lost life into a per-frame damage count.
 */
#include "engine/Character.h"

#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace brennic {

Character::Character(const MapObject& record)
    : hitWidth(record.w),
      hitHeight(record.h),
      param(record.parameter),
      type(record.type),
      x(record.x),
      y(record.y),
      width(record.w),
      height(record.h) {}

void Character::Draw() {
    DrawRectGraph(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY, width,
                  height, graph, 1, turn);
}

void Character::Update() {}

OnlyCollisionTask::OnlyCollisionTask(const MapObject& record) : Character(record) {
    hitShape = static_cast<int8_t>(record.parameter);
    damage = 0;
    life = 2;
}

void OnlyCollisionTask::Update() {
    // One hit since the last refill leaves life 1, so damage = 2 - 1 = 1.
    damage = static_cast<uint8_t>(2 - life);
    life = 2;
}

}  // namespace brennic
