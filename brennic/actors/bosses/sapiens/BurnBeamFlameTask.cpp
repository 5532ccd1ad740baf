/*
 * Animates a ground flame through one sprite column of 24-pixel rows. Every second frame the row
 * moves down, looping from 416 to 488, until 200 frames pass or the boss falls. Then it moves back
 * up and the flame removes itself once the row passes above 368. It can be hit in every row but
 * the smallest, and only while the boss stands.
 */
#include "actors/bosses/sapiens/BurnBeamFlameTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"

namespace brennic {

namespace {
constexpr int32_t kFirstCellY = 368;  // the flame's smallest cell
constexpr int32_t kLoopTop = 416;     // the burning loop runs 416..488
constexpr int32_t kLoopBottom = 488;
constexpr int32_t kBurnFrames = 200;
}  // namespace

BurnBeamFlameTask::BurnBeamFlameTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeBurnBeamFlame, p, x_, y_, 64, 24)) {
    map = map_;
    graph = SheetOf(map, "sapiens");
    drawLayer = 11;
    cellX = 416;
    cellY = kFirstCellY;
    hitShape = kHitRect;
    hitX = 1;
    hitY = 8;
    hitWidth = 62;
    hitHeight = 16;
    shotProof = 1;
    life = 20;
}

void BurnBeamFlameTask::Update() {
    if (frame % 2 == 1) {
        if (frame < kBurnFrames && !BossDefeated) {
            cellY += 24;
            // Example: 488 + 24 is 512, so the row wraps back to 416.
            if (cellY > kLoopBottom) cellY = kLoopTop;
        } else {
            cellY -= 24;
            if (cellY < kFirstCellY) dead = 1;
        }
    }
    frame += 1;
    if (cellY > 391 && !BossDefeated && !dead) AddToHitList(*this);
    if (cellY >= kFirstCellY) AddToDrawList(*this);
}

}  // namespace brennic
