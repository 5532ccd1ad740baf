/*
 * Drives the whole program. StartUp brings up the kit, settings, screen, pads, sound and fonts.
 * Each pass of the outer loop runs the opening and the title, or skips them for a continue or next
 * stage. It then builds a fresh MapData and HUD and plays frames until ESC, window close or an
 * ExitReason. After tidying, it loops again for to-title, continue or next stage, and any other
 * reason ends the program. ExitReason is the signal between play frames and this loop. LoopClock's
 * counter and pacer are shared by the screen loops and reset between plays. Shutdown ends the kit
 * first and frees memory afterwards.
 */
#include "game/WinMain.h"

#include <memory>

#include "actors/player/PlayerGaugeTask.h"
#include "engine/Factory.h"
#include "engine/Font.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "game/PlayFrame.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"
#include "scenes/OpeningDemoTask.h"
#include "scenes/TitleScreenTask.h"

namespace brennic {
namespace {

constexpr int kEndingStage = 6;

// The frame state the loops share.
struct LoopClock {
    // Drives IsDrawFrame in the screen loops. The play loop uses StagePlay's own counter.
    uint32_t frameCounter = 0;
    FramePacer pacer;
};

// Fails only when DxLib_Init fails.
bool StartUp(LoopClock& clock) {
    SetOutApplicationLogValidFlag(0);
    LoadSetting();
    ApplyScreenMode(1);
    if (DxLib_Init() == -1) return false;
    // Screen size 1 doubles the window; other sizes keep it 1:1.
    SetWindowSizeExtendRate(SettingData::ScreenSize == 1 ? 2.0 : 1.0, -1.0);
    SetTransColor(0, 255, 0);
    // Size 3 draws into a 320 x 240 off-screen graph that PresentScreen stretches. The graph is
    // created once.
    if (SettingData::ScreenSize == 3) {
        if (OffscreenGraph == 0) OffscreenGraph = MakeDrawableGraph(320, 240);
        SetDrawScreen(OffscreenGraph);
    } else {
        SetDrawScreen(KIT_SCREEN_BACK);
    }
    SetDrawArea(0, 0, 320, 240);
    PadCount = GetJoypadNum();
    // At least one pad is always assumed.
    if (PadCount < 1) PadCount = 1;
    SetGraphTextureSplitFlag(0);
    SetLogTextFontSize(10);
    SetWindowText("Quessaric");
    StartMusicLibrary();
    SetJoypadDeadZoneRate(1, SettingData::StickPlay);
    LoadSoundEffects();
    LoadFonts();
    clock.frameCounter = 0;
    clock.pacer.base = 0;
    ResetStageStatus();
    return true;
}

bool KeepRunning() { return CheckHitKey(KIT_KEY_ESCAPE) == 0 && ProcessMessage() == 0; }

// Runs a screen until its dead flag is set, ESC is pressed or the window
// closes.
void RunScreenLoop(Character& screen, LoopClock& clock) {
    // Dead is checked after the counter step and before the wait, so a finished screen leaves
    // without waiting a frame.
    while (KeepRunning()) {
        UpdateInput();
        screen.Update();
        if (IsDrawFrame(clock.frameCounter)) {
            ClsDrawScreen();
            screen.Draw();
            PresentScreen();
        }
        ++clock.frameCounter;
        if (screen.dead) break;
        clock.pacer.Wait();
    }
}

// Returns whether the title was finished (a choice made, or skipped for a
// continue or the next stage).
bool RunOpeningAndTitle(LoopClock& clock, std::unique_ptr<TitleScreenTask>& title) {
    {
        auto opening = std::make_unique<OpeningDemoTask>();
        // The opening plays only on a fresh pass, not when coming back from a stage play with a
        // reason set.
        if (ExitReason == kExitNone) {
            RunScreenLoop(*opening, clock);
            // If ESC or a window close ended the opening, the reason becomes quit, which the title
            // check below treats as not finished.
            if (!opening->dead && ExitReason == kExitNone) ExitReason = kExitQuit;
        }
    }
    clock.frameCounter = 0;

    title = std::make_unique<TitleScreenTask>();
    bool finished = false;
    // Continue and next stage skip the title. Quit leaves finished false.
    if (ExitReason == kExitNone || ExitReason == kExitToTitle) {
        StageNumber = 1;
        RunScreenLoop(*title, clock);
        finished = title->dead != 0;
    } else if (ExitReason == kExitContinue || ExitReason == kExitNextStage) {
        finished = true;
    }
    // Cleared so the play loop below can run.
    ExitReason = kExitNone;
    return finished;
}

void StartStagePlay(StagePlay& play) {
    if (const char* path = StageEntryPath(StageNumber)) play.map->LoadArea(path);
    play.frameCounter = 0;
    // Stages below 6 begin with the stage-start task; stage 6 and above get the ending task.
    if (StageNumber < kEndingStage) {
        CreateTask(StageNumber, play.map, kTypeStageStart, 0, 0);
    } else {
        CreateTask(0, play.map, kTypeEnding, 0, 0);
    }
}

}  // namespace

int WinMain() {
    LoopClock clock;
    if (!StartUp(clock)) return -1;

    std::unique_ptr<TitleScreenTask> title;
    std::unique_ptr<MapData> map;
    for (;;) {
        // An unfinished title ends the program.
        if (!RunOpeningAndTitle(clock, title)) break;
        title.reset();

        map = std::make_unique<MapData>();
        auto hud = std::make_unique<PlayerGaugeTask>();
        StagePlay play;
        play.map = map.get();
        play.hud = hud.get();
        StartStagePlay(play);
        // ESC, window close or any ExitReason ends the play.
        while (KeepRunning() && ExitReason == kExitNone) {
            RunPlayFrame(play);
            clock.pacer.Wait();
        }

        // The HUD goes before the map is released.
        hud.reset();
        map->Release();
        const int32_t reason = ExitReason;
        // A quit, or ESC or a close that left the reason at none, ends the program here.
        if (reason != kExitToTitle && reason != kExitContinue && reason != kExitNextStage) break;
        TidyUpAfterPlay(reason);
        map.reset();  // after the tasks that might still point at it are gone
        clock.frameCounter = 0;
        clock.pacer.base = 0;
    }

    pxtone_Release();
    DeleteAllGraphs(0);
    DxLib_End();
    // Memory only: the kit is down, so what these destructors call does
    // nothing. Tasks are left alone until now on purpose.
    TaskList.DeleteAll();
    title.reset();
    map.reset();
    return 0;
}

}  // namespace brennic
