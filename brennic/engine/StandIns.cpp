/*
 * Three Character subclasses built from fixed records. The opening and title tasks count one frame
 * and set dead in their first update, so the task table's removal pass deletes them. The gauge
 * draws only a full-screen black box whose opacity is fade, and draws nothing while fade is 0 or
 * less.
 */
#include "engine/StandIns.h"

#include "kit/DxLib.h"

namespace brennic {
namespace {

MapObject ScreenRecord(int32_t type, int32_t x, int32_t y) {
    MapObject record;
    record.type = type;
    record.x = x;
    record.y = y;
    return record;
}

}  // namespace

StandInOpeningDemo::StandInOpeningDemo() : Character(ScreenRecord(-1, 0, 0)) { drawLayer = 2; }

void StandInOpeningDemo::Update() {
    ++frame;
    dead = 1;
}

void StandInOpeningDemo::Draw() {}

StandInTitleScreen::StandInTitleScreen() : Character(ScreenRecord(-1, 0, 0)) {}

void StandInTitleScreen::Update() {
    ++frame;
    dead = 1;
}

void StandInTitleScreen::Draw() {}

StandInPlayerGauge::StandInPlayerGauge() : Character(ScreenRecord(12, 8, 8)) {}

void StandInPlayerGauge::Draw() {
    if (fade <= 0) return;
    SetDrawBlendMode(KIT_BLEND_ALPHA, fade);
    DrawBox(0, 0, 320, 240, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
