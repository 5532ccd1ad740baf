/*
 * Full-screen overlays: the title, a fade from black, a fade to black with optional GAME OVER
 * letters, and the stage-clear text. The fades draw an alpha-blended black 320x240 box whose alpha
 * moves by 255 / steps per update; with steps 51 that is 5, so a fade takes 51 frames.
 * StageClearTask blinks its text, spawns the lettered blackout at frame 360 and sets ExitReason 1
 * at 640.
 */
#include "scenes/ScreenTasks.h"

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/Spawn.h"
#include "engine/Text.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace oskvald {

namespace {
void DrawBlackBox(int alpha) {
    SetDrawBlendMode(KIT_BLEND_ALPHA, alpha);
    DrawBox(0, 0, 320, 240, GetColor(0, 0, 0), 1);
    // Resets blending so later draws are opaque.
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}
}  // namespace

TitleScreenTask::TitleScreenTask() : Character(kTypeNone, 0, 0) {
    graph = LoadGraph("./data/graphics/title.png");
    drawLayer = 2;
    AppendToGroup(kGroupEffect);
}

TitleScreenTask::~TitleScreenTask() { DeleteGraph(graph); }

// Waits for SPACE, then darkens by 3 per frame; 255 / 3 = 85 frames until the task dies at full
// black.
void TitleScreenTask::Update() {
    if (state == 0) {
        if (KeyPressed(kKeySpace)) state = 1;
        return;
    }
    if (alpha < 255) {
        alpha += 3;
        ++frame;
    } else {
        dead = 1;
    }
}

void TitleScreenTask::Draw() {
    DrawRectGraph(56, 32, 0, 0, 208, 128, graph, 1, 0);
    if (frame % 8 < 4) DrawString("PRESS SPACE TO START", 80, 192);
    DrawBlackBox(alpha);
}

DeBlackOutTask::DeBlackOutTask() : Character(kTypeNone, 0, 0) {
    drawLayer = 1;
    AppendToGroup(kGroupEffect);
}

void DeBlackOutTask::Update() {
    alpha -= 255 / steps;
    if (alpha <= 0) {
        alpha = 0;
        dead = 1;
    }
    JoinDrawList();
}

void DeBlackOutTask::Draw() { DrawBlackBox(alpha); }

BlackOutTask::BlackOutTask(bool withLetters) : Character(kTypeNone, 0, 0) {
    letters = withLetters ? 1 : 0;
    // Starts at -80, so at that frame the first letter is at 156 + 640 = 796 and the last at -484.
    // At frame 10 they sit 16 pixels apart, from 76 to 236.
    frame = -80;
    drawLayer = 1;
    AppendToGroup(kGroupEffect);
}

void BlackOutTask::Update() {
    alpha += 255 / steps;
    if (alpha > 255) alpha = 255;
    if (letters) {
        // G A M E _ O V E R: the first four come in from the right, the
        // last four from the left, and they settle at f = 10.
        static const int kSpeed[9] = {-8, -6, -4, -2, 0, 2, 4, 6, 8};
        for (int i = 0; i < 9; ++i) letterX[i] = 156.0 + kSpeed[i] * frame;
        if (frame < 10) ++frame;
    }
    JoinDrawList();
}

void BlackOutTask::Draw() {
    DrawBlackBox(alpha);
    if (!letters) return;
    static const char kLetters[] = "GAME OVER";
    for (int i = 0; i < 9; ++i) {
        if (kLetters[i] == ' ') continue;
        char text[2] = {kLetters[i], 0};
        DrawString(text, static_cast<int>(letterX[i]), 116);
    }
}

StageClearTask::StageClearTask() : Character(kTypeNone, 0, 0) {
    drawLayer = 2;
    AppendToGroup(kGroupEffect);
    InputEnabled = 0;
    PlayBGM("./bgm/clear.pttune", 0);
}

void StageClearTask::Update() {
    // Switches between layers 2 and 0 every 6 frames, and stays on 0 from frame 360.
    drawLayer = (frame % 12 >= 6 || frame >= 360) ? 0 : 2;
    if (frame == 360) Spawn<BlackOutTask>(true);
    if (frame == 640) {
        ExitReason = 1;
        dead = 1;
    }
    ++frame;
    JoinDrawList();
}

void StageClearTask::Draw() { DrawString("STAGE CLEAR!", 112, 116); }

}  // namespace oskvald
