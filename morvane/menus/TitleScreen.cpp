// The title menu: every visit first prepares a new game, then offers
// GAME START and OPTION until one is chosen or the program is left.
#include "app/Colour.h"
#include "app/GameSettings.h"
#include "app/Input.h"
#include "app/Resources.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "menus/Menus.h"

namespace morvane {

namespace {

constexpr const char* kTitlePicture = "graphics\\title.png";

// The picture darkens a little with each multiplied box.
void FadeOut() {
    for (int i = 0; i <= 120; ++i) {
        SetDrawBlendMode(KIT_BLEND_MUL, 255);
        DrawBox(0, 0, 320, 240, MakeColor(248, 248, 248), 1);
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
        ScreenCopy();
        ProcessMessage();
    }
}

void DrawCursor(int cursor, int frame) {
    for (int r = 0; r < 2; ++r) {
        const int y = 157 + 16 * r;
        DrawBox(98, y, 106, y + 11, MakeColor(0, 0, 0), 1);
        if (r == cursor) {
            DrawRectGraph(98, y, 219 + 18 * ((frame / 8) % 2), 69, 8, 11, spriteSheet, 1, 0);
        }
    }
}

}  // namespace

int RunTitleScreen() {
    ResetForNewGame();
    const int picture = LoadGraph(kTitlePicture);
    ClsDx();
    ClsDrawScreen();
    // Drawn once: the frames only redraw the arrow column.
    DrawGraph(12, 30, picture, 1);
    DrawFontText("GAME START", 111, 160);
    DrawFontText("OPTION", 111, 176);

    int cursor = 0;
    int frame = 0;
    int result = 0;
    while (result == 0) {
        ReadInput();
        if (NewlyPressed(kInputDown) || NewlyPressed(kInputUp)) cursor = 1 - cursor;
        if (NewlyPressed(GameSettings.attackMask) || NewlyPressed(GameSettings.pauseMask)) {
            if (cursor == 0) FadeOut();
            result = cursor == 0 ? 0 : 1;
            DeleteGraph(picture);
            return result;
        }
        DrawCursor(cursor, frame);
        frame += 1;
        ScreenCopy();
        result = ProcessMessage() - CheckHitKey(KIT_KEY_ESCAPE);
    }
    DeleteGraph(picture);
    return result;
}

}  // namespace morvane
