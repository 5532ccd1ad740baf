/*
 * Plays the restart after a lost life: the first update recreates the player, restarts the area
 * tune and turns input on, later ones thin a black full-screen box, and the task ends once its
 * opacity is 0 or less.
 */
#include "scenes/StageRestartTask.h"

#include "engine/Input.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "scenes/AreaStart.h"

namespace brennic {
namespace {

constexpr int kScreenLayer = 2;

MapObject RestartRecord(int32_t x, int32_t y) {
    MapObject record;
    record.type = kTypeStageRestart;
    record.x = x;
    record.y = y;
    return record;
}

}  // namespace

StageRestartTask::StageRestartTask(int32_t /*parameter*/, MapData* mapData, int32_t px, int32_t py)
    : Character(RestartRecord(px, py)) {
    map = mapData;
    drawLayer = kScreenLayer;
    life = 1;
    fade = 255;
}

void StageRestartTask::Update() {
    if (fade == 255) {
        CreatePlayerAtAreaStart(map);
        StartAreaTune(map);
        // Leaving 255 keeps this branch to one update; 240 then falls by 20 to 0 in 12 more.
        fade = 240;
        InputEnabled = 1;
    } else if (fade <= 0) {
        dead = 1;
    } else {
        fade -= 20;
    }
    DrawList[kScreenLayer].Add(this);
}

void StageRestartTask::Draw() {
    SetDrawBlendMode(KIT_BLEND_ALPHA, fade);
    DrawBox(0, 0, 320, 320, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
