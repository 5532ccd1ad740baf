/*
 * Runs one stage play frame by frame. RunPlayFrame reads input, steps the stage unless paused,
 * handles the pause button and draws on draw frames. StepStage first settles a death or an area
 * change. It then rebuilds the draw lists and runs the hit tests against the list the last updates
 * filled. After that it removes dead tasks, spawns map objects now in view and updates every task.
 * RestartArea and ChangeArea reload an area through MapData and share the global task list, camera
 * and bonus counters with the tasks. TidyUpAfterPlay resets those globals after a play according
 * to its exit reason.
 */
#include "game/PlayFrame.h"

#include <cstdio>

#include "actors/player/PlayerGaugeTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/MapData.h"
#include "engine/Setting.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/Headless.h"
#include "kit/pxtone.h"

namespace brennic {
namespace {

// One frame at 60 frames a second, in the microseconds of the kit clock.
constexpr long long kFrameMicroseconds = 16666;
// The play view size. It is used for the spawn test and for the screenshot rectangle.
constexpr int kViewWidth = 320;
constexpr int kViewHeight = 240;

// While the invulnerable counter runs, no test is made. A hit sets it to 120, so about two seconds
// pass with no further damage checks.
void TestHitListAgainstPlayer() {
    if (InvulnerableTime > 0) {
        --InvulnerableTime;
        return;
    }
    // Before the stage start creates the player (and in the ending stage,
    // which has none) there is nothing to hit.
    if (CurrentPlayer == nullptr) return;
    // Stops once the player has no life left or at the first hit, so only one hit counts per
    // frame.
    for (int i = 0; i < HitList.count && CurrentLife > 0; ++i) {
        Character* entry = HitList[i];
        if (entry->life > 0 && HitTest(entry, CurrentPlayer)) {
            InvulnerableTime = 120;
            PlaySE(kSEVibrate);
            NoDamageStreak = 0;
            StartJoypadRumble(ActivePad, SettingData::VibrationPower, 200);
            break;
        }
    }
}

// Tests every live, non-shot-proof hit-list entry against every live player shot. That is entries
// × tasks pairs. HitTest's result is unused, so whatever a hit does happens inside HitTest.
void TestHitListAgainstShots() {
    for (int i = 0; i < HitList.count; ++i) {
        Character* entry = HitList[i];
        for (int j = 0; j < TaskList.count; ++j) {
            Character* task = TaskList[j];
            if (task->type == kTypePlayerShot && task->life > 0 && entry->life > 0 &&
                entry->shotProof == 0) {
                HitTest(entry, task);
            }
        }
    }
}

}  // namespace

// The base becomes the moment the wait ends, not the deadline. A frame that overran is not made up
// by a shorter next wait.
void FramePacer::Wait() {
    while (GetNowHiPerformanceCount() < base + kFrameMicroseconds) {}
    base = GetNowHiPerformanceCount();
}

// The player is tested before the shots. Clearing last lets the coming updates build a fresh list.
void RunHitTests() {
    TestHitListAgainstPlayer();
    TestHitListAgainstShots();
    HitList.Clear();
}

void SpawnMapObjects(MapData& map) {
    const int32_t left = map.cameraX;
    const int32_t top = map.cameraY;
    std::vector<MapObject>& records = map.Current().objects;
    for (size_t i = 0; i < records.size(); ++i) {
        const MapObject& record = records[i];
        // Type 0 or below marks a record that already spawned or is empty.
        if (record.type <= 0) continue;
        // A strict overlap test. With left 0, a record at x 300 with w 20 gives 300 < 320 and 320
        // > 0, so it spawns. A record at x 320 fails 320 < 320 and waits.
        if (record.x < left + kViewWidth && record.x + record.w > left &&
            record.y < top + kViewHeight && record.y + record.h > top) {
            CreateMapObjectTask(&map, record);
            map.Current().objects[i].type = 0;  // spawns once while the area stays
        }
    }
}

void StepStage(StagePlay& play) {
    MapData& map = *play.map;
    // While stock remains, the HUD fade climbs by 3 a frame, 85 frames from 0 to 255, and then the
    // area restarts. Without stock, DeathState moves to kGameOverRuns, so the game-over task is
    // created only once.
    if (DeathState == kDeathOver) {
        if (PlayerStock > 0) {
            if (play.hud->fade < 255) {
                play.hud->fade += 3;
                if (play.hud->fade >= 255) {
                    play.hud->fade = 255;
                    RestartArea(play);
                }
            }
        } else {
            DeathState = kGameOverRuns;
            KitLogNote("GameOver", map.Current().datPath.c_str());  // a line of its own in a log
            CreateTask(map.stageNumber, &map, kTypeGameOver, 0, 0);
        }
    } else if (AreaChangeRequest == 1) {
        ChangeArea(play);
    }

    ClearDrawLists();
    map.AddLayersToDrawList();
    map.AdvanceGroundStart();
    // TileClock follows the play counter, which restarts at 0 on an area restart or change.
    TileClock = play.frameCounter;

    // Hits are judged before dead tasks are removed and before this frame's updates.
    RunHitTests();
    TaskList.RemoveDead();
    SpawnMapObjects(map);
    TaskList.UpdateAll();

    CountDownTimeBonus();
    if (DestroySoundCooldown > 0) --DestroySoundCooldown;
    // Preloading advances one step per frame, and only while Other() reports loaded.
    if (map.Other().loaded) map.PreloadStep();
}

void HandlePauseButton() {
    const int32_t mask = SettingData::StartButton;
    // Bit set in ButtonState[0] and clear in ButtonState[1] gives a press edge. Holding the button
    // toggles only once.
    const bool pressed = (ButtonState[0] & mask) != 0 && (ButtonState[1] & mask) == 0;
    // The press is ignored while the player has no life or after a boss is defeated.
    if (!pressed || CurrentLife <= 0 || BossDefeated != 0) return;
    if (!Paused) {
        Paused = 1;
        // Pausing lowers the tune to 0.4 volume; leaving the pause restores it to 1.0.
        pxtone_Tune_SetVolume(0.4f);
    } else {
        if (CheckHitKey(KIT_KEY_SPACE) == 1) SaveScreenshot();
        Paused = 0;
        pxtone_Tune_SetVolume(1.0f);
    }
}

void RunPlayFrame(StagePlay& play) {
    UpdateInput();
    ClsDx();
    if (CheckHitKey(KIT_KEY_F2) == 1) ExitReason = kExitToTitle;  // the frame still runs

    // The step runs before the pause check. A press that pauses still lets this frame's step run,
    // and the next frame is the first skipped.
    if (!Paused) StepStage(play);
    HandlePauseButton();

    if (IsDrawFrame(play.frameCounter)) {
        ClsDrawScreen();
        DrawDrawLists();
        // The HUD is hidden during game over and in stage 6.
        if (DeathState != kGameOverRuns && play.map->stageNumber != 6) play.hud->Draw();
        PresentScreen();
    }
    // The counter advances even while paused, so the draw cadence keeps going.
    ++play.frameCounter;
}

void RestartArea(StagePlay& play) {
    MapData& map = *play.map;
    // Tasks are deleted before the map is released and reloaded.
    TaskList.DeleteAll();
    map.Release();
    StopAllSoundEffects();
    ResetSEVolume();

    const std::string path = map.Current().datPath;  // kept through the release
    map.LoadArea(path);

    // ResetStageStatus would lose the stock, so it is kept here and one is taken off. For example,
    // a stock of 3 becomes 2.
    const int8_t keptStock = PlayerStock;
    ResetStageStatus();
    CameraX = map.Current().startCameraX;
    CameraY = map.Current().startCameraY;
    PlayerStock = static_cast<int8_t>(keptStock - 1);
    play.frameCounter = 0;
    // The restarted area gets a fresh time allowance from its width and height.
    TimeBonus = AreaTimeAllowance(map.Current().width, map.Current().height);

    CreateTask(0, &map, kTypeStageRestart, 0, 0);
    play.hud->fade = 0;
}

void ChangeArea(StagePlay& play) {
    MapData& map = *play.map;
    // The next path is copied before ReleaseArea.
    const std::string next = map.Current().nextPath;
    map.ReleaseArea();
    map.LoadArea(next);

    // Every task keeps its place on the screen.
    const int32_t shiftX = CameraX - map.cameraX;
    const int32_t shiftY = CameraY - map.cameraY;
    for (int i = 0; i < TaskList.count; ++i) {
        TaskList[i]->x -= shiftX;
        TaskList[i]->y -= shiftY;
    }
    CameraX = map.cameraX;
    CameraY = map.cameraY;

    // A stage has at most three areas; a longer chain keeps no tally for the
    // extra ones instead of writing past the arrays.
    const int index = map.areaNumber - 1;
    if (index >= 0 && index < 3) {
        AreaDefeatPoints[index] = DefeatPoints;
        AreaTimePoints[index] = TimeBonus;
    }
    ++map.areaNumber;

    TimeBonus = AreaTimeAllowance(map.Current().width, map.Current().height);
    AreaChangeRequest = 0;
    DefeatPoints = 0;
    play.frameCounter = 0;
}

// 60 / rate: a rate of 60 gives 1 and 30 gives 2. A rate of 0 gives 0, 70 gives 0 and -30 gives
// -2, and each of these falls back to 1.
int DrawInterval() {
    const int32_t rate = SettingData::DrawRate;
    const int interval = rate != 0 ? 60 / rate : 0;
    // 0, above 60 or negative would give no drawn frame (or a modulo by 0).
    return interval > 0 ? interval : 1;
}

// Frame 0 is always drawn.
bool IsDrawFrame(uint32_t frameCounter) {
    return frameCounter % static_cast<uint32_t>(DrawInterval()) == 0;
}

void PresentScreen() {
    // After stretching, the off-screen graph is made the draw target again for the next frame's
    // drawing.
    if (AppliedScreenMode == 3) {
        SetDrawScreen(KIT_SCREEN_BACK);
        DrawStretchGraph(0, 0, 640, 480, OffscreenGraph, 0);
        SetDrawScreen(OffscreenGraph);
    }
    ScreenFlip();
}

std::string ScreenshotName(const KitDateTime& date) {
    char name[40];
    // There is no zero padding. snprintf cuts anything past 39 characters.
    std::snprintf(name, sizeof name, "%d_%d_%d_%d_%d_%d.bmp", date.Year, date.Mon, date.Day,
                  date.Hour, date.Min, date.Sec);
    return name;
}

void SaveScreenshot() {
    // Zeroed before GetLocalDateTime fills it.
    KitDateTime date{};
    GetLocalDateTime(&date);
    const std::string name = ScreenshotName(date);
    SaveDrawScreen(0, 0, kViewWidth, kViewHeight, name.c_str(), KIT_IMAGE_BMP, 80, 1, -1);
}

void TidyUpAfterPlay(int32_t exitReason) {
    // ResetStageStatus below would clear the stock, so it is saved here for the next-stage case.
    const int8_t keptStock = PlayerStock;
    TaskList.DeleteAll();
    ClearDrawLists();  // they still point at the deleted tasks and layers

    InputEnabled = 1;
    Paused = 0;
    AreaChangeRequest = 0;
    for (int i = 0; i < 3; ++i) {
        AreaDefeatPoints[i] = 0;
        AreaTimePoints[i] = 0;
    }

    // Back to title restarts at stage 1 with no score. A continue keeps the stage and drops the
    // score.
    if (exitReason == kExitToTitle) {
        StageNumber = 1;
        Score = 0;
    } else if (exitReason == kExitContinue) {
        Score = 0;
    }
    if (exitReason == kExitToTitle || exitReason == kExitContinue) NoDamageStreak = 1;

    ResetStageStatus();
    pxtone_Tune_SetVolume(1.0f);
    pxtone_Tune_Stop();
    pxtone_Tune_Release();

    // On the way to the next stage, playing sound effects are left running.
    if (exitReason != kExitNextStage) StopAllSoundEffects();
    ResetSEVolume();

    // A continue uses one continue. Back to title restores five.
    if (exitReason == kExitNextStage) {
        PlayerStock = keptStock;
    } else if (exitReason == kExitContinue) {
        --ContinueCount;
    } else if (exitReason == kExitToTitle) {
        ContinueCount = 5;
    }
}

// The caller skips loading when this returns null.
const char* StageEntryPath(int stage) {
    switch (stage) {
        case 1: return "./data/map/map1_1.dat";
        case 2: return "./data/map/map2_1.dat";
        case 3: return "./data/map/map3b_1.dat";
        case 4: return "./data/map/map3_1.dat";
        case 5: return "./data/map/map5_1.dat";
        case 6: return "./data/map/end1.dat";
        default: return nullptr;
    }
}

}  // namespace brennic
