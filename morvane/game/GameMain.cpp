/*
 * Runs the process from start to end. StartUp reads the settings and sets the screen mode before
 * DxLib_Init. It then sets the draw state, readies pxtone and loads the sounds and the sprite
 * sheet, and creates the two permanent objects. MenuLoop moves between the title, play and option
 * screens through menuChoice. GameMain then shuts down the kit and pxtone and ends the process.
 */
#include "game/GameMain.h"

#include "app/GameSettings.h"
#include "app/Resources.h"
#include "kit/pxtone.h"
#include "menus/Menus.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "play/PlayLoop.h"

namespace morvane {

int32_t menuChoice = 0;

namespace {

void StartUp() {
    SetOutApplicationLogValidFlag(0);
    SetWindowText("MORVANE");
    LoadSetting();
    ApplyScreenMode(1);
    if (DxLib_Init() == -1) {
        KitMessageBox(kErrorCaption, "DirectXの初期化に失敗しました。");
        KitExitProcess(1);  // a start that failed is not a success
    }
    // Matches the scale that ApplyScreenMode sets once the kit runs: size 1 doubles the window,
    // and every other size uses 1.
    SetWindowSizeExtendRate(ScreenSizeInEffect(GameSettings.screenSize) == 1 ? 2.0 : 1.0);
    SetDrawArea(0, 0, 320, 240);
    SetDrawScreen(KIT_SCREEN_BACK);
    SetTransColor(255, 255, 255);
    mainWindow = GetMainWindowHandle();
    // Needs the main window's handle, so it comes after GetMainWindowHandle.
    pxtone_Ready(mainWindow, 1, 44100, 16, 0.1f, 1, nullptr);
    for (int i = 0; i < kSoundEffectCount; ++i)
        soundEffects[i] = LoadSoundMem(kSoundEffectFiles[i]);
    spriteSheet = LoadGraph(kSpriteSheetPath, 0);
    // The two permanent objects: the player is always entry 0, the weapon in
    // its hand entry 1.
    CreateObject(kKindPlayer, 16, 128, 32, 48);
    CreateObject(kKindHeldWeapon, 0, 0, 0, 0);
}

void MenuLoop() {
    for (;;) {
        menuChoice = RunTitleScreen();
        // From the title, 0 starts play and 1 opens the options. In the options, 2 opens the pad
        // setting and then the options again.
        if (menuChoice == 0) {
            menuChoice = RunPlayLoop();
        } else if (menuChoice == 1) {
            menuChoice = RunOptionMenu();
            while (menuChoice == 2) {
                RunPadSetting();
                menuChoice = RunOptionMenu();
            }
        }
        // Only a result of 1 from play or the options goes back to the title. Any other result,
        // including a title result other than 0 or 1, ends the loop and so the game.
        if (menuChoice != 1) return;
    }
}

}  // namespace

int GameMain() {
    StartUp();
    MenuLoop();
    DxLib_End();
    pxtone_Tune_Stop();
    pxtone_Tune_Release();
    pxtone_Release();
    KitExitProcess(0);
}

}  // namespace morvane
