#include "menus/PadSetting.h"

#include "app/GameSettings.h"
#include "app/Input.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "menus/OptionMenu.h"

namespace morvane {
namespace {

constexpr uint32_t kDirections = kInputDown | kInputLeft | kInputRight | kInputUp;

struct Question {
    const char* prompt;
    uint32_t Settings::*mask;
};

// In the order they are asked; each answer is shown on the row 16 pixels
// below the one before.
const Question kQuestions[5] = {
    {"PRESS ATTACK BUTTON", &Settings::attackMask},
    {"PRESS JUMP BUTTON", &Settings::jumpMask},
    {"PRESS WEAPON@L BUTTON", &Settings::weaponLMask},
    {"PRESS WEAPON@R BUTTON", &Settings::weaponRMask},
    {"PRESS PAUSE BUTTON", &Settings::pauseMask},
};

void DrawOpening() {
    const unsigned int grey = GetColor(192, 192, 192);
    DrawBox(30, 48, 290, 216, GetColor(0, 0, 0), 1);
    DrawBox(30, 48, 290, 216, grey, 0);
    DrawBox(70, 104, 250, 192, grey, 0);
    DrawFontText("-GAME PAD SETTING-", 70, 64);
    DrawFontText("PRESS", 60, 88);
    DrawFontText("    ATTACK :", 70, 112);
    DrawFontText("      JUMP :", 70, 128);
    DrawFontText("  WEAPON@L :", 70, 144);
    DrawFontText("  WEAPON@R :", 70, 160);
    DrawFontText("     PAUSE :", 70, 176);
}

// A fresh press (nothing held in the poll before) that shares no bit with
// the answer to the question before.
bool Acceptable(int step) {
    if (inputState == 0 || previousInput != 0) return false;
    return step == 0 || (inputState & GameSettings.*kQuestions[step - 1].mask) == 0;
}

}  // namespace

int PadButtonNumber(uint32_t mask) {
    // An integer highest-bit scan: a logarithm in single precision would
    // show 9 for the tenth button.
    int bit = -1;
    for (uint32_t m = mask; m != 0; m >>= 1) ++bit;
    return bit - 3;
}

void RunPadSetting() {
    DrawOpening();
    int step = 0;
    for (int frame = 0; ProcessMessage() - CheckHitKey(KIT_KEY_ESCAPE) == 0; ++frame) {
        DrawBox(47, 85, 280, 96, GetColor(0, 0, 0), 1);
        ReadInput();
        // A frame with a direction held counts as no input at all.
        if ((inputState & kDirections) != 0) inputState = 0;
        if (step < 5) {
            const Question& q = kQuestions[step];
            DrawFontText(q.prompt, 60, 88);
            if (Acceptable(step)) {
                GameSettings.*q.mask = inputState;
                DrawNumber3(static_cast<uint8_t>(PadButtonNumber(inputState)), " ", " ", 200,
                            112 + 16 * step);
                ++step;
            }
        } else {
            DrawFontText("FINISH", 60, 88);
            if (NewlyPressed(GameSettings.attackMask) || NewlyPressed(GameSettings.pauseMask))
                return;
        }
        DrawMenuArrow(47, 85, frame);
        ScreenCopy();
    }
}

}  // namespace morvane
