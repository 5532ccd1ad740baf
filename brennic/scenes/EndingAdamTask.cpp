/*
 * Scripts the rising figure by its own frame count. For the first 60 frames it throws spray tasks
 * and bush sounds. At frame 160 it drops 32 pixels, then climbs back in 8-pixel steps every 6
 * frames, brightening and drifting left. It then advances its sheet cell twice and starts the
 * ending tune at frame 256.
 */
#include "scenes/EndingAdamTask.h"

#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {
namespace {

constexpr int kLayer = 10;
// The figure is added to the draw list only once frame reaches 161, which first happens in the
// update of frame 160, so it is first drawn after the sink.
constexpr int32_t kFirstVisibleFrame = 161;

}  // namespace

EndingAdamTask::EndingAdamTask(int32_t parameter, MapData* m, int32_t x0, int32_t y0)
    : Character(Record(kTypeEndingAdam, parameter, x0, y0, 32, 49)) {
    map = m;
    drawLayer = kLayer;
    graph = LoadGraph("./data/graphics/ending.png");
    width = 32;
    height = 49;
    cellX = 0;
    cellY = 0;
    startY = y;
}

EndingAdamTask::~EndingAdamTask() { DeleteGraph(graph); }

void EndingAdamTask::Update() {
    const int32_t a = frame;
    if (a < 60) {
        if (a % 3 == 0) {
            // The parameter's random number is drawn before the position's.
            const int32_t p = 334 + GetRandom(32);
            const int32_t sx = 64 + GetRandom(32);
            CreateTask(p, map, kTypeSpray, sx, static_cast<int32_t>(y) + 49 + 8);
        }
        if (a % 8 == 0) PlaySE(kSEBush);
    }
    if (a == 160) {
        y += 32;  // sinks out of sight, to rise from there
    } else if (a % 6 == 0 && y > startY) {
        // Four steps bring y back to startY. Brightness goes 20 + 64 + 48 + 32 + 16 = 180, and x
        // moves 10 pixels left as riseStep counts down from 4 to 0.
        brightness += 16 * riseStep;
        x -= riseStep;
        --riseStep;
        y -= 8;
    } else if (a >= 216 && a % 12 == 0 && cellX <= 63) {
        cellX += 32;
    } else if (a == 256) {
        pxtone_Tune_SetLoop(false);
        PlayBGM("./bgm/ending.pttune");
    }
    ++frame;
    if (frame >= kFirstVisibleFrame) DrawList[kLayer].Add(this);
}

void EndingAdamTask::Draw() {
    SetDrawBrightness(brightness, brightness, brightness);
    DrawRectGraph(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY, width,
                  height, graph, 1, turn);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic
