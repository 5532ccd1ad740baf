#include "scenes/Ending.h"

#include "app/Colour.h"
#include "app/GameSettings.h"
#include "app/Input.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"
#include "objects/ObjectLists.h"
#include "scenes/Fades.h"
#include "scenes/Music.h"

namespace morvane {
namespace {

// One frame of the timeline; true once the ending may end. Nothing clears
// the screen except at frame 650, so every drawing stays.
bool EndingFrame(int t, int picture) {
    if (t == 50) {
        DrawFontText("CONGRATULATIONS.", 35, 84);
        DrawFontText("YOU FULFILED YOUR MISSION.", 35, 116);
        DrawFontText("YOUR QUEST IS OVER.", 35, 148);
    } else if (t == 650) {
        ClsDrawScreen();
        DrawFontText("THIS STORY IS HAPPY END.", 35, 84);
        DrawFontText("YOU PLAYED THE GRATEST", 35, 116);
        DrawFontText("ROLE IN THIS STORY.", 35, 148);
    } else if (t >= 1320 && t < 1448) {
        DrawBox(0, 0, 320, 240, MakeColor(0, t - 1320, 2 * (t - 1320)), 1);
    } else if (t >= 1508 && t < 1701 && t % 2 == 0) {
        // The picture rises from the bottom.
        DrawGraph(0, 240 - (t - 1508) / 2, picture, 0);
    } else if (t >= 1820 && t < 2056 && t % 2 == 0) {
        // A line of the picture is revealed from left to right.
        DrawRectGraph(101, 105, 0, 96, (t - 1820) / 2, 27, picture, 1, 0);
    } else {
        if (t > kEndingLastFrame) return true;
        if (t > kEndingAttackFrom && NewlyPressed(GameSettings.attackMask) &&
            !pxtone_Tune_IsStreaming())
            return true;
    }
    return false;
}

}  // namespace

int RunEnding() {
    const int picture = LoadGraph(kEndingPicture, 0);
    DiscardObjectsForSceneChange(2);
    FadeOut();
    PlayMusic(kTuneEnding);
    bool ended = false;
    for (int t = 0; !ended && ProcessMessage() == 0 && CheckHitKey(KIT_KEY_ESCAPE) == 0; ++t) {
        ended = EndingFrame(t, picture);
        ScreenFlip();
        ReadInput();
    }
    pxtone_Tune_Stop();
    pxtone_Tune_Release();
    DeleteGraph(picture);
    return 0;
}

}  // namespace morvane
