/*
 * Runs the game-over screen in phases. First a black box fades to about half opacity while the
 * game-over tune starts. Then frame counts up as SpellLetters adds GAME OVER, CONTINUE, END and
 * the continue count, and from frame 37 Choose moves the selection bar and waits for START. START
 * sets endState to 1 (continue at the stored stage) or 2 (back to the title), after which the box
 * fades to opaque and the exit is requested. The CONTINUE part and the bar appear only while
 * continues remain.
 */
#include "scenes/GameOverTask.h"

#include <cmath>

#include "common/Geometry.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"

namespace brennic {
namespace {

constexpr int kGameOverFirst = 0;  // letters 0..7 GAME OVER
constexpr int kContinueFirst = 8;  // 8..15 CONTINUE, 16..18 END
constexpr int kEndFirst = 16;
constexpr int kDigitLetter = 19;
constexpr int kChoiceFrame = 37;
constexpr int kStickWindow = 200;

// Projection of the stick on the reference direction, and the reference's
// length (the default up when the reference is (0, 0)).
void Project(int32_t sx, int32_t sy, int32_t ux, int32_t uy, double* projection, double* length) {
    // A reference of (0, 0) counts as (0, -1000). E.g. stick (0, -1000) then projects to 1000 with
    // length 1000, and a centred stick projects to 0.
    if (ux == 0 && uy == 0) uy = -1000;
    *length = std::sqrt(static_cast<double>(ux) * ux + static_cast<double>(uy) * uy);
    *projection = (static_cast<double>(sx) * ux + static_cast<double>(sy) * uy) / *length;
}

}  // namespace

GameOverTask::GameOverTask(int32_t parameter, MapData* m, int32_t x0, int32_t y0)
    : Character(Record(kTypeGameOver, parameter, x0, y0, 0, 0)) {
    map = m;
    drawLayer = 2;
    life = 1;
    stage = parameter;
    continueDigit[0] = static_cast<char>('0' + ContinueCount);
}

GameOverTask::~GameOverTask() = default;

bool GameOverTask::StickTowardUp(int32_t sx, int32_t sy, int32_t ux, int32_t uy) {
    double p = 0.0, len = 0.0;
    Project(sx, sy, ux, uy, &p, &len);
    // Up means a projection within 200 of the reference length. With length 1000 that is strictly
    // between 800 and 1200, so a centred stick is neither up nor away.
    return p > len - kStickWindow && p < len + kStickWindow;
}

bool GameOverTask::StickAwayFromUp(int32_t sx, int32_t sy, int32_t ux, int32_t uy) {
    double p = 0.0, len = 0.0;
    Project(sx, sy, ux, uy, &p, &len);
    // The mirror test around -length: with length 1000, strictly between -1200 and -800, e.g.
    // stick (0, 1000) against the default reference.
    return p > -len - kStickWindow && p < kStickWindow - len;
}

void GameOverTask::SpellLetters() {
    static const char kGameOver[] = "GAMEOVER";
    static const int kGameOverX[] = {88, 104, 120, 136, 168, 184, 200, 216};
    static const char kContinue[] = "CONTINUE";
    static const char kEnd[] = "END";
    if (frame % 4 != 0 || frame < 0) return;
    const int k = frame / 4;
    // Steps 0..7 (frames 0..28) each add one GAME OVER letter and one CONTINUE letter; the x table
    // skips 152, leaving the gap in GAME OVER.
    if (k < 8) {
        letters[kGameOverFirst + k] = NewScreenLetter(kGameOverX[k], 64, kGameOver[k]);
        letters[kContinueFirst + k] = NewScreenLetter(80 + 16 * k, 128, kContinue[k]);
    }
    // END's three letters come at steps 3..5 (frames 12, 16, 20), in slots 16..18.
    if (k >= 3 && k <= 5)
        letters[kEndFirst + k - 3] = NewScreenLetter(136 + 16 * (k - 3), 144, kEnd[k - 3]);
    // Step 8 (frame 32) adds the count digit after CONTINUE, '0' plus ContinueCount.
    if (k == 8)
        letters[kDigitLetter] = NewScreenLetter(224, 128, static_cast<char>('0' + ContinueCount));
}

void GameOverTask::Choose() {
    int32_t rgb[3];
    // The bar's colour comes from GetRainbowColor of 2 × frame, and the bar thickens by one pixel
    // per update up to 8.
    barColor = static_cast<int32_t>(GetRainbowColor(2 * frame, rgb));
    if (barThickness < 8) ++barThickness;
    if (ContinueCount > 0) {
        const int32_t sx = StickState[0], sy = StickState[1];
        const int32_t ux = StickUpReference[0], uy = StickUpReference[1];
        // Either direction toggles, since there are only two rows. A hat reading of 0 counts as up
        // and 18000 as down, each only while HatState[1] differs from it.
        const bool up = StickTowardUp(sx, sy, ux, uy) || (HatState[0] == 0 && HatState[1] != 0);
        const bool down = !up && (StickAwayFromUp(sx, sy, ux, uy) ||
                                  (HatState[0] == 18000 && HatState[1] != 18000));
        if (up || down) {
            // The toggle fires only on a fresh push. stickReleased drops to 0 while a direction is
            // held and returns to 1 only in an update with neither, so a held stick moves the bar
            // once.
            if (stickReleased) {
                PlaySE(kSECursor);
                choice = (choice + 1) % 2;
            }
            stickReleased = 0;
        } else {
            stickReleased = 1;
        }
    }
    if ((ButtonState[0] & SettingData::StartButton) != 0) {
        if (ContinueCount > 0) PlaySE(kSEVanish);
        pxtone_Tune_Fadeout(1000);
        // choice 0 is CONTINUE. With no continues left, START always leads to endState 2.
        // continueDigit shows the count after spending one, e.g. 3 becomes 2.
        if (choice == 0 && ContinueCount > 0) {
            endState = 1;
            continueDigit[0] = static_cast<char>('0' + ContinueCount - 1);
        } else {
            endState = 2;
        }
    }
}

void GameOverTask::Update() {
    if (endState == 0) {
        // Runs in the first update only: fade rises before frame moves, so both are 0 together
        // just once.
        if (fade == 0 && frame == 0) {
            PlayBGM("./bgm/gameover.pttune");
            FadeSE(0.1);
        }
        // fade climbs 0, 3, ... to 129 in 43 updates. frame stays 0 until then, so all letter and
        // choice timings count from that point.
        if (fade < 128) {
            fade += 3;
        } else {
            SpellLetters();
            if (frame >= kChoiceFrame) Choose();
            // The score fades in from frame 29 and is full after 51 updates.
            if (frame >= 29 && scoreAlpha < 255) scoreAlpha += 5;
            ++frame;
        }
    } else if (fade >= 255) {
        if (endState == 1) {
            StageNumber = static_cast<int8_t>(stage);
            ExitReason = kExitContinue;
        } else {
            StageNumber = 1;
            ExitReason = kExitToTitle;
        }
    } else {
        fade += 2;
        if (fade > 255) fade = 255;
    }
    for (auto& letter : letters) {
        if (letter) letter->Update();
    }
    DrawList[drawLayer].Add(this);
}

void GameOverTask::Draw() {
    const unsigned int black = GetColor(0, 0, 0);
    if (endState == 0) {
        SetDrawBlendMode(KIT_BLEND_ALPHA, fade);
        DrawBox(0, 0, 320, 320, black, 1);
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }
    // GAME OVER is drawn in every phase; slots 8..18 (CONTINUE and END) only while continues
    // remain.
    for (int i = kGameOverFirst; i < kContinueFirst; ++i) {
        if (letters[i]) letters[i]->Draw();
    }
    if (ContinueCount > 0) {
        for (int i = kContinueFirst; i < kDigitLetter; ++i) {
            if (letters[i]) letters[i]->Draw();
        }
        // After START the digit is drawn as text from continueDigit, which Choose has lowered when
        // continuing.
        if (endState == 0) {
            if (letters[kDigitLetter]) letters[kDigitLetter]->Draw();
        } else {
            DrawString(continueDigit, 224, 128, 1);
        }
        // The bar shows from frame 33, centred at y 132 for CONTINUE (row 128) or 148 for END (row
        // 144). It is 2 × barThickness tall and added at half strength.
        if (frame >= 33) {
            const int t = barThickness;
            SetDrawBlendMode(KIT_BLEND_ADD, 128);
            DrawBox(0, 132 + 16 * choice - t, 320, 132 + 16 * choice + t,
                    static_cast<unsigned int>(barColor), 1);
            SetDrawBlendMode(KIT_BLEND_NONE, 0);
        }
    }
    if (scoreAlpha > 0) {
        SetDrawBlendMode(KIT_BLEND_ALPHA, scoreAlpha);
        DrawString("SCORE", 108, 80, 0);
        DrawNumber(Score, 8, 148, 80, ' ');
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }
    // While leaving, the box is drawn last so it covers letters, bar and score; while choosing, it
    // was drawn first, under them.
    if (endState != 0) {
        SetDrawBlendMode(KIT_BLEND_ALPHA, fade);
        DrawBox(0, 0, 320, 320, black, 1);
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
    }
}

}  // namespace brennic
