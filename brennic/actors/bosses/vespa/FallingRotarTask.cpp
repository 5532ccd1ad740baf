#include "actors/bosses/vespa/FallingRotarTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Setting.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kTurnPerFrame = 4.0 * 3.14159265358979323846 / 180.0;

// Sheet row of the rotor blur for a frame count (four rows, 34 high).
int RotorRow(int32_t t) { return 108 + 34 * (((t % 4) + 4) % 4); }
}  // namespace

FallingRotarTask::FallingRotarTask(int32_t parameter, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeFallingRotar, parameter, x_, y_, 128, 34)) {
    map = map_;
    graph = SheetOf(map, "vespa");
    drawLayer = 12;
    life = 1;
    value = 0.0;
    speedX = 0.0;
    speedY = 0.0;
}

void FallingRotarTask::Update() {
    value += kTurnPerFrame;
    x += 1.6;
    y += speedY;
    speedY += 0.08;
    if (y > 304) dead = 1;
    frame += 1;
    if (frame % 3 != 2) AddToDrawList(*this);  // it flickers
}

void FallingRotarTask::Draw() {
    const int sx = static_cast<int>(x);
    const int sy = static_cast<int>(y);
    DrawRectGraphRotated(sx, sy, 128, RotorRow(frame), 128, 34, 1.0, value, graph, 1, 0);
    // With frame skip the previous blur cell is laid over it so the blades
    // do not strobe.
    if (SettingData::DrawRate == 30) {
        DrawRectGraphRotated(sx, sy, 128, RotorRow(frame - 1), 128, 34, 1.0, value, graph, 1, 0);
    }
}

}  // namespace brennic
