/*
 * Draws the HUD in screen coordinates. The parts are the pause overlay unless SPACE is held, a
 * gauge frame sized by the vitality setting, one life cell per remaining life, the two-digit
 * stock, and the death darkening. Drawing is all this code does: fade is set from outside, and the
 * gauge sheet lives from the constructor to the destructor.
 */
#include "actors/player/PlayerGaugeTask.h"

#include "common/Geometry.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Setting.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {
namespace {

// Covers 320 x 320 in black at the given alpha, then resets blending so later draws are opaque.
void DarkenScreen(int opacity) {
    SetDrawBlendMode(KIT_BLEND_ALPHA, opacity);
    DrawBox(0, 0, 320, 320, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace

PlayerGaugeTask::PlayerGaugeTask() : Character(Record(kTypePlayerGauge, 0, 8, 8, 0, 0)) {
    life = 1;
    fade = 0;
    graph = LoadGraph("./data/graphics/gauge.png");
}

PlayerGaugeTask::~PlayerGaugeTask() { DeleteGraph(graph); }

void PlayerGaugeTask::Draw() {
    const int gx = TruncToInt(x);
    const int gy = TruncToInt(y);

    // Holding SPACE leaves the overlay out, so a screenshot shows the play.
    if (Paused && CheckHitKey(KIT_KEY_SPACE) == 0) {
        DarkenScreen(128);
        DrawString("PAUSE", 120, 112, 1);
        DrawString("SCORE", 108, 128, 0);
        DrawNumber(Score, 8, 148, 128, ' ');
    }

    const int vitality = SettingData::Vitality;
    // The frame is a 40-wide left cap, vitality - 1 middles 16 wide, then an 8-wide right cap;
    // e.g. vitality 3 puts the middles at +40 and +56 and the cap at +72.
    DrawRectGraph(gx, gy, 0, 8, 40, 11, graph, 1, 0);
    for (int i = 0; i < vitality - 1; ++i)
        DrawRectGraph(gx + 40 + 16 * i, gy, 40, 8, 16, 11, graph, 1, 0);
    DrawRectGraph(gx + 16 * vitality + 24, gy, 56, 8, 8, 11, graph, 1, 0);

    const int lifeCount = CurrentLife;
    // The cell picks a single, first, last or middle piece by position; life i sits at gx + 16 *
    // (i + 1), so the first one is at +32.
    for (int i = 1; i <= lifeCount; ++i) {
        int cell;
        if (lifeCount == 1)
            cell = 48;  // single
        else if (i == 1)
            cell = 0;  // first
        else if (i == lifeCount)
            cell = 32;  // last
        else
            cell = 16;  // middle
        DrawRectGraph(gx + 16 * (i + 1), gy + 2, cell, 0, 16, 8, graph, 1, 0);
    }

    DrawNumber(PlayerStock, 2, gx + 9, gy + 2, '0');

    // Drawn last, so the darkening covers the gauge too.
    if (DeathState >= kDeathOver) DarkenScreen(fade);
}

}  // namespace brennic
