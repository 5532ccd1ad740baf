/*
 * Fades the stage out as the camera descends. From CameraY 480 it adds red up to alpha 128. Once
 * the view's bottom is within 1024 pixels of the area's bottom, black rises 2 alpha a frame up to
 * 255. Past black 160 the four listed effect slots lose one volume step a frame from 255. At zero
 * it sets StageSignals[6] to 10, which the boss's Collapse reads, counts 120 more frames, and then
 * sets the next stage number and exit reason.
 */
#include "actors/bosses/sapiens/SapiensBlackOutTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int kFadedSlots[4] = {0, 7, 3, 25};
constexpr int32_t kBurstVolume = 140;
constexpr int32_t kEndFrames = 120;
}  // namespace

SapiensBlackOutTask::SapiensBlackOutTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeSapiensBlackOut, p, x_, y_, 0, 0)) {
    map = map_;
    drawLayer = 2;
    life = 1;
    areaHeight = map != nullptr ? map->Current().height * 16 : 0;
}

void SapiensBlackOutTask::Update() {
    if (CameraY >= 480 && redAlpha < 128) redAlpha += 1;
    if (CameraY + 240 >= areaHeight - 1024) {
        blackAlpha = blackAlpha + 2 > 255 ? 255 : blackAlpha + 2;
        if (blackAlpha > 160) {
            for (int slot : kFadedSlots) SetSoundVolume(SoundEffectTable[slot], volume);
            if (volume <= 0) {
                volume = 0;
                StageSignals[6] = 10.0;  // the boss removes itself
                if (frame < kEndFrames) {
                    frame += 1;
                } else {
                    StageNumber =
                        static_cast<int8_t>((map != nullptr ? map->stageNumber : StageNumber) + 1);
                    ExitReason = kExitNextStage;
                }
            } else {
                // The burst sound plays once, as the volume passes 140 on its way down.
                if (volume == kBurstVolume) PlaySE(kSEBurst);
                volume -= 1;
            }
        }
    }
    AddToDrawList(*this);
}

void SapiensBlackOutTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ADD, redAlpha);
    DrawBox(0, 0, 320, 240, GetColor(255, 0, 0), 1);
    SetDrawBlendMode(KIT_BLEND_ALPHA, blackAlpha);
    DrawBox(0, 0, 320, 240, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
