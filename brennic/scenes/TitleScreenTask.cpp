/*
 * Runs the title screen as states switched in Update: the logo's nine pieces fly in, settle while
 * the bars grow and the black box fades, then the menu runs, hosting the option screen or fading
 * out to start the game. The logo keeps 16 rows of per-piece position, alpha and scale: each
 * animating update shifts them down and writes row 0, and Draw uses even rows as rainbow
 * after-images and row 15 as the solid logo.
 */
#include "scenes/TitleScreenTask.h"

#include "common/Geometry.h"
#include "engine/Font.h"
#include "engine/Input.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "kit/DxLib.h"
#include "scenes/MenuStick.h"
#include "scenes/OptionScreenTask.h"

namespace brennic {
namespace {

constexpr const char* kTitlePicture = "./data/graphics/title.png";
constexpr int kLogoY = 80;

MapObject ScreenRecord() {
    MapObject record;
    record.type = -1;
    return record;
}

}  // namespace

TitleScreenTask::TitleScreenTask() : Character(ScreenRecord()) {
    drawLayer = 2;
    graph = LoadGraph(kTitlePicture, 0);
    for (int j = 0; j < kPieces; ++j) {
        const double a = 28 + 32 * j;
        // Pieces are 32 apart from 28, with 8 added for pieces 0 to 3 and 6 and 16 for pieces 4
        // and 5: piece 4 sits at 172.
        targetX[j] = (j <= 3 || j == 6) ? a + 8 : (j == 4 || j == 5) ? a + 16 : a;
        savedX[j] = targetX[j];
        for (int r = 0; r < kHistory; ++r) {
            historyX[r][j] = targetX[j];
            historyAlpha[r][j] = 0;
            // Rows start at alpha 0 and scale 10, so the pieces begin invisible and large.
            historyScale[r][j] = 10.0;
        }
    }
}

TitleScreenTask::~TitleScreenTask() {
    DeleteGraph(graph);
    optionScreen.reset();
}

void TitleScreenTask::ShiftHistory() {
    for (int r = kHistory - 1; r >= 1; --r) {
        for (int j = 0; j < kPieces; ++j) {
            historyX[r][j] = historyX[r - 1][j];
            historyAlpha[r][j] = historyAlpha[r - 1][j];
            historyScale[r][j] = historyScale[r - 1][j];
        }
    }
}

void TitleScreenTask::RecomputeBars() {
    for (int k = 0; k < 3; ++k) bars[k] = wave + wave / 3.0 * (k + 1);
}

void TitleScreenTask::FlyIn(bool startEdge) {
    ShiftHistory();
    for (int j = 0; j < kPieces; ++j) {
        // Piece j starts after frame 6j, shrinking by 0.9 a step down to 0.04 and moving 1/40 of
        // its gap toward x 160 each update while frame is below 6j + 40.
        if (frame > 6 * j && historyScale[0][j] > 0.04) {
            historyScale[0][j] *= 0.9;
            if (frame < 6 * j + 40) historyX[0][j] += (160.0 - targetX[j]) / 40.0;
        } else if (historyScale[0][j] < 0.04) {
            historyScale[0][j] = 0.04;
        }
        if (frame > 6 * j && historyAlpha[0][j] < 64) historyAlpha[0][j] += 4;
    }
    if (startEdge) state = -4;
    if (frame >= 112) {
        for (int j = 0; j < kPieces; ++j) savedX[j] = historyX[0][j];
        frame = -1;
        state = -2;
    }
}

void TitleScreenTask::Settle(bool startEdge) {
    ShiftHistory();
    for (int j = 0; j < kPieces; ++j) {
        historyScale[0][j] = historyScale[0][j] < 1.0 ? historyScale[0][j] + 0.025 : 1.0;
        if (frame >= 40) {
            historyX[0][j] = targetX[j];
        } else {
            // Moves back from savedX by 1/40 of the distance each update, then snaps to the target
            // from frame 40.
            historyX[0][j] -= (savedX[j] - targetX[j]) / 40.0;
        }
    }
    if (wave < 12.0) wave += 0.5;
    RecomputeBars();
    // After frame 64 fade falls 8 a step, 32 updates from 255 to 0, while the cursor bar grows to
    // 16; at 0 the menu starts.
    if (frame > 64) {
        if (fade > 0) {
            if (barThickness < 16) ++barThickness;
            fade = fade - 8 < 0 ? 0 : fade - 8;
        }
        if (fade == 0) state = 0;
    }
    if (startEdge) state = -4;
}

void TitleScreenTask::Skip() {
    for (int r = 0; r < kHistory; ++r) {
        for (int j = 0; j < kPieces; ++j) {
            historyX[r][j] = targetX[j];
            historyAlpha[r][j] = 64;
            historyScale[r][j] = 1.0;
        }
    }
    wave = 12.0;
    RecomputeBars();
    barThickness = 16;
    fade = 0;
    frame = 0;
    state = 0;
}

void TitleScreenTask::Menu(bool startEdge) {
    // wave moves by waveSpeed, which is nudged toward 16 every 8 frames, so wave swings back and
    // forth around 16.
    wave += waveSpeed;
    if (frame % 8 == 0) {
        if (wave < 16.0) waveSpeed += 0.005;
        if (wave > 16.0) waveSpeed -= 0.005;
        RecomputeBars();
    }
    // Clearing stickReleased after a move takes one move per push until it is set again.
    if (stickReleased) {
        const MenuMove move = ReadMenuMove(stickAngle);
        if (move == MenuMove::Up) {
            PlaySE(kSECursor);
            // Adding itemCount - 1 steps up without going negative: with 2 items, 0 wraps to 1.
            cursor = static_cast<uint8_t>((cursor + itemCount - 1) % itemCount);
            stickReleased = 0;
        } else if (move == MenuMove::Down) {
            PlaySE(kSECursor);
            cursor = static_cast<uint8_t>((cursor + 1) % itemCount);
            stickReleased = 0;
        }
    }
    if (startEdge) {
        // Cursor 0 fades out to the game; any other value opens the option screen, which this task
        // then updates and draws.
        if (cursor == 0) {
            PlaySE(kSEVanish);
            state = 5;
        } else {
            state = 1;
            PlaySE(kSEVanish);
            optionScreen = std::make_unique<OptionScreenTask>();
        }
    }
}

void TitleScreenTask::Options() {
    if (!optionScreen) {
        state = 0;
        return;
    }
    optionScreen->Update();
    if (optionScreen->dead) {
        optionScreen.reset();
        state = 0;
    } else if (optionScreen->titleReload) {
        DeleteGraph(graph);
        graph = LoadGraph(kTitlePicture, 0);
        optionScreen->titleReload = 0;
    }
}

void TitleScreenTask::GameStart() {
    // fade rises 8 a step to 255; the update after it reaches 255 ends the task.
    if (fade == 255) {
        dead = 1;
        return;
    }
    fade = fade + 8 > 255 ? 255 : fade + 8;
    wave = wave > 0.0 ? wave - 1.0 : 0.0;
    RecomputeBars();
    ShiftHistory();
    for (int j = 0; j < kPieces; ++j) {
        if (historyAlpha[0][j] > 0) historyAlpha[0][j] -= 8;
        historyScale[0][j] -= 0.1;
    }
}

void TitleScreenTask::Update() {
    stickAngle = MenuStickAngle(&stickReleased);
    const int32_t start = SettingData::StartButton;
    // Start counts only when its bit is set in ButtonState[0] and clear in ButtonState[1].
    const bool startEdge = (ButtonState[0] & start) != 0 && (ButtonState[1] & start) == 0;
    switch (state) {
        case -1: FlyIn(startEdge); break;
        case -2: Settle(startEdge); break;
        case -4: Skip(); break;
        case 0: Menu(startEdge); break;
        case 1: Options(); break;
        case 5: GameStart(); break;
        default: break;
    }
    ++frame;
}

void TitleScreenTask::DrawPiece(int j, int x, double pieceScale) {
    DrawRectGraphRotated(x, kLogoY, 32 * (j % 4), 24 * (j / 4), 32, 24, pieceScale, 0.0, graph, 1,
                         0);
}

void TitleScreenTask::Draw() {
    DrawString("GAME START", 80, 160, 1);
    DrawString("OPTIONS", 104, 176, 1);
    DrawString("HIGH SCORE", 88, 8, 0);
    DrawNumber(SettingData::HighScore, 8, 168, 8, ' ');
    // The credit line: the version.
    DrawString("VERSION 1.04", 112, 224, 0);

    const int t = barThickness;
    SetDrawBlendMode(KIT_BLEND_ADD, 128);
    // The bar is centred on the cursor's item, y 164 for cursor 0 and 180 for cursor 1, t pixels
    // tall.
    DrawBox(0, 164 + 16 * cursor - t / 2, 320, 164 + 16 * cursor + t / 2,
            GetRainbowColor(2 * frame, nullptr), 1);
    SetDrawBlendMode(KIT_BLEND_ALPHA, fade);
    DrawBox(0, 0, 320, 320, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);

    if (state != -1) {
        const unsigned int color = GetRainbowColor(frame, nullptr);
        SetDrawBlendMode(KIT_BLEND_ADD, 24);
        // Each bar is drawn twice, the second taller by half its gap to the one inside: with wave
        // 12 the bars are 16, 20 and 24, and bar 0 also draws at 18.
        for (int k = 2; k >= 0; --k) {
            const int h = TruncToInt(bars[k]);
            DrawBox(0, kLogoY - h, 320, kLogoY + h, color, 1);
            const double p = k == 0 ? wave : bars[k - 1];
            const int h2 = TruncToInt(bars[k] + (bars[k] - p) * 0.5);
            DrawBox(0, kLogoY - h2, 320, kLogoY + h2, color, 1);
        }
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }

    for (int i = 0; i < 8; ++i) {
        GetRainbowColor(45 * i, rainbow);
        SetDrawBrightness(rainbow[0], rainbow[1], rainbow[2]);
        for (int j = 0; j < kPieces; ++j) {
            SetDrawBlendMode(KIT_BLEND_ADD, historyAlpha[2 * i][j]);
            DrawPiece(j, TruncToInt(historyX[2 * i][j]), historyScale[2 * i][j]);
        }
    }
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);

    // The solid logo from row 15 shows only in the menu and options states.
    if (state >= 0 && state <= 4) {
        for (int j = 0; j < kPieces; ++j) {
            SetDrawBlendMode(KIT_BLEND_ALPHA, historyAlpha[15][j]);
            DrawPiece(j, TruncToInt(historyX[15][j]), historyScale[15][j]);
        }
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }
    if (state == 1 && optionScreen) optionScreen->Draw();
}

}  // namespace brennic
