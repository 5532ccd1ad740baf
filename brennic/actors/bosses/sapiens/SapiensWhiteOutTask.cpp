/*
 * Lays an additive white box over the 320 x 240 screen, rising two alpha steps a frame to 255 by
 * frame 128. It holds until frame 320, then drops five a frame and removes itself 51 frames later
 * at zero.
 */
#include "actors/bosses/sapiens/SapiensWhiteOutTask.h"

#include "actors/ActorHelpers.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int32_t kHoldFrames = 320;
}  // namespace

SapiensWhiteOutTask::SapiensWhiteOutTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeSapiensWhiteOut, p, x_, y_, 0, 0)) {
    map = map_;
    drawLayer = 7;
    life = 1;
}

void SapiensWhiteOutTask::Update() {
    if (frame < kHoldFrames) {
        alpha = alpha + 2 > 255 ? 255 : alpha + 2;
    } else {
        alpha -= 5;
    }
    if (alpha <= 0) {
        alpha = 0;
        dead = 1;
    }
    frame += 1;
    AddToDrawList(*this);
}

void SapiensWhiteOutTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ADD, alpha);
    DrawBox(0, 0, 320, 240, GetColor(255, 255, 255), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
