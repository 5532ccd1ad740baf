#include "scenes/Fades.h"

#include "app/Colour.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

// A subtractive box over the whole screen; the grey may fall just outside
// 0..255 (the last fade-in step asks for -2), which MakeColor clamps.
void Darken(int grey) {
    SetDrawBlendMode(KIT_BLEND_SUB, 255);
    DrawBox(0, 0, 320, 240, MakeColor(grey, grey, grey), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace

void DrawSceneBase() {
    DrawMap();
    Player().Draw();
    HeldWeapon().Draw();
    DrawHud();
}

void FadeOut() {
    for (int i = 1; i <= kFadeFrames; ++i) {
        ProcessMessage();
        DrawSceneBase();
        Darken(4 * i - 1);
        ScreenFlip();
        ClsDrawScreen();
    }
}

void FadeIn() {
    for (int i = 1; i <= kFadeFrames; ++i) {
        ProcessMessage();
        ScreenFlip();
        ClsDrawScreen();
        DrawSceneBase();
        Darken(254 - 4 * i);
    }
}

}  // namespace morvane
