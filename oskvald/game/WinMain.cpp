/*
 * Runs the whole program. StartUp prepares the kit, screen, sound and graphics, then WinMain
 * alternates a title loop and a play loop until ExitReason is neither 0 nor 1, or ESC or the
 * window ends it. Each play frame reads the keys, runs StepPlay, draws the draw lists and
 * busy-waits to about 60 frames a second. Tasks ask for a restart, an area change or an exit
 * through the globals RestartRequest, AreaChangeRequest and ExitReason, and StepPlay acts on them
 * at the top of the next frame.
 */
#include "game/WinMain.h"

#include <initializer_list>

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/Spawn.h"
#include "engine/Text.h"
#include "engine/TypeIds.h"
#include "game/Factory.h"
#include "kit/DxLib.h"
#include "kit/pxtone.h"
#include "scenes/PlayerTask.h"
#include "scenes/ScreenTasks.h"

namespace oskvald {

namespace {
// The high-performance count when the last WaitFrame ended; StartUp sets it back to 0.
long long gLastWaitEnd = 0;
// Frame counter copied into TileClock each unpaused play frame; reset when a player starts and on
// each area change.
int gTileCounter = 0;

bool KeepRunning() { return ProcessMessage() == 0 && CheckHitKey(KIT_KEY_ESCAPE) == 0; }

// A record spawns once its box overlaps the 320x240 view; for example, with the camera at (0, 0) a
// record at x 310 and w 20 spawns (0 < 330, 310 < 320) but one at x 320 does not. Setting the type
// to kTypeNone afterwards, even when the factory made nothing, keeps the record from spawning
// again until the area is loaded again.
void SpawnMapObjects(MapData& map) {
    for (int i = 0; i < map.objectCount; ++i) {
        MapObject& o = map.objects[i];
        if (o.type < 0) continue;  // spawned already (kTypeNone), or no object
        if (map.cameraX < o.x + o.w && map.cameraY < o.y + o.h && o.x < map.cameraX + 320 &&
            o.y < map.cameraY + 240) {
            CreateMapObjectTask(&map, o);
            o.type = kTypeNone;
        }
    }
}

// The count is read again on each pass, so a task appended to a group that is still being walked
// is updated in the same frame.
void UpdateAllTasks() {
    for (int g = 0; g < kGroupCount; ++g)
        for (int i = 0; i < TaskGroups[g].count; ++i) TaskGroups[g].tasks[i]->Update();
}

void StartPlayer(MapData& map) {
    Spawn<PlayerTask>(&map);
    Spawn<DeBlackOutTask>();
    gTileCounter = 0;
}

// Replays the current area from its file at the cost of one stock. All tasks go first, then the
// area is reloaded from map.path, and the player's globals and camera return to their start
// values.
void Restart(MapData& map) {
    Character::DeleteAllTasks();
    map.Release();
    map.Load(map.path);
    PlayerPosition[0] = PlayerPosition[1] = 0.0;
    --PlayerStock;
    CameraFollowY = 120.0;
    PlayerTurn = 0;
    CurrentLife = 3;
    RestartRequest = 0;
    CameraX = map.startCameraX;
    CameraY = map.startCameraY;
    StartPlayer(map);
    PlayBGM(map.tunePath, 1);
}

// Loads the next area without deleting any task, then shifts every task by the old camera minus
// the new one so that it keeps its place on screen. For example, an old CameraX of 1000 and a new
// camera x of 0 move a task at x 1100 to x 100, still 100 pixels from the left edge.
void ChangeArea(MapData& map) {
    // Saved before Load, which replaces the map's camera values.
    int oldX = CameraX, oldY = CameraY;
    map.Load(map.nextPath);
    double dx = oldX - map.cameraX, dy = oldY - map.cameraY;
    for (auto& table : TaskGroups)
        for (int i = 0; i < table.count; ++i) {
            table.tasks[i]->x -= dx;
            table.tasks[i]->y -= dy;
        }
    ++map.areaNumber;
    CameraX = map.cameraX;
    CameraY = map.cameraY;
    gTileCounter = 0;
    AreaChangeRequest = 0;
}
}  // namespace

// Returns false only when DxLib_Init fails. Mode 1 doubles the window; mode 3 draws into a 320x240
// offscreen graph that Present stretches onto the back buffer.
bool StartUp() {
    if (DxLib_Init() == -1) return false;
    SetWindowSizeExtendRate(ScreenMode == 1 ? 2.0 : 1.0, -1.0);
    SetTransColor(0, 255, 0);
    if (ScreenMode == 3) {
        // Made only on the first call; later calls reuse it.
        if (OffscreenGraph == 0) OffscreenGraph = MakeDrawableGraph(320, 240, 0);
        SetDrawScreen(OffscreenGraph);
    } else {
        SetDrawScreen(KIT_SCREEN_BACK);
    }
    SetDrawArea(0, 0, 320, 240);
    SetGraphTextureSplitFlag(0);
    SetLogTextFontSize(10);
    SetWindowText("Tarvellin");
    pxtone_Ready(GetMainWindowHandle(), 1, 44100, 16, 0.1f, 1, nullptr);
    pxtone_Tune_SetVolume(0.75f);
    CurrentTune[0] = 0;
    LoadSoundEffects();
    // Deleted first, so a repeated StartUp replaces the font graph.
    if (FontGraph != 0) DeleteGraph(FontGraph);
    FontGraph = LoadGraph("./data/graphics/font.png");
    Character::LoadCommonGraphics();
    gLastWaitEnd = 0;
    return true;
}

void BeginNewGame(MapData& map) {
    map.Reset();
    ExitReason = 0;
    Character::DeleteAllTasks();
    charGHandle::Clear();
    ResetStageStatus(0);
    map.Load("./data/map/map1_1.dat");
    for (const char* sheet : {"goblin", "skeleton", "owl", "goblin2", "bigbird"})
        charGHandle::AddCharGraph(sheet);
    PlayBGM(map.tunePath, 1);
    StartPlayer(map);
}

void UpdatePlayFrame(MapData& map) {
    GetNowHiPerformanceCount();
    ClsDx();
    UpdateKeyState();
    // ExitReason 1 ends the play loop and returns to the title.
    if (CheckHitKey(KIT_KEY_F2) == 1) ExitReason = 1;
    StepPlay(map);
}

// Requests raised during the last frame's updates are handled here, before any task runs again.
// When no stock is left, the restart becomes ExitReason 1 and the rest of this frame still runs.
// While paused, nothing is updated and the draw lists are not cleared, so the last frame is drawn
// again.
void StepPlay(MapData& map) {
    if (!Paused) {
        if (RestartRequest == 1) {
            if (PlayerStock <= 0)
                ExitReason = 1;
            else
                Restart(map);
        } else if (AreaChangeRequest == 1) {
            ChangeArea(map);
        }
        ClearDrawLists();
        map.AddLayersToDrawList();
        TileClock = gTileCounter;
        // Tasks marked dead are removed before the hit check, and new objects are spawned before
        // the updates, so they move in the frame they appear.
        Character::RemoveDeadTasks();
        Character::CheckGroupHits();
        SpawnMapObjects(map);
        UpdateAllTasks();
    }
    if (KeyPressed(kKeySpace)) {
        if (!Paused) {
            // A pause can only start while the player has life left; leaving a pause is always
            // possible.
            if (CurrentLife > 0) Paused = 1;
        } else {
            Paused = 0;
        }
    }
}

void Present() {
    // Uses AppliedScreenMode, the mode that was actually applied, and copies the 320x240 offscreen
    // image doubled to 640x480.
    if (AppliedScreenMode == 3) {
        SetDrawScreen(KIT_SCREEN_BACK);
        DrawStretchGraph(0, 0, 640, 480, OffscreenGraph, 0);
        SetDrawScreen(OffscreenGraph);
        // Changing the draw target resets the clip rectangle.
        SetDrawArea(0, 0, 320, 240);
    }
    ScreenFlip();
}

void DrawPlayFrame() {
    ClsDrawScreen();
    DrawDrawLists();
    if (Paused) DrawString("PAUSE", 140, 116);
    Present();
}

// The count is in microseconds, so 16666 gives about 60 frames a second. The end time is taken
// after the wait, so a slow frame is not made up later.
void WaitFrame() {
    ++gTileCounter;
    while (GetNowHiPerformanceCount() - gLastWaitEnd < 16666) {}
    gLastWaitEnd = GetNowHiPerformanceCount();
}

void EndPlay(MapData& map) {
    StopBGM();
    // InputEnabled is switched off by StageClearTask, and Paused may still be set; both are reset
    // so the next game starts with input and unpaused.
    InputEnabled = 1;
    Paused = 0;
    AreaChangeRequest = 0;
    map.Release();
}

void ShutDown() {
    StopBGM();
    Character::DeleteAllTasks();
    DeleteAllGraphs();
    pxtone_Release();
    DxLib_End();
}

int WinMain() {
    SetOutApplicationLogValidFlag(0);
    // Holding Shift at start gives mode 2; otherwise mode 3, the doubled offscreen mode.
    ScreenMode = KitShiftHeldAtStart() ? 2 : 3;
    ApplyScreenMode();
    if (!StartUp()) return -1;

    // Static, so the same map object is reused for every game.
    static MapData map;
    while (ExitReason == 0 || ExitReason == 1) {
        auto* title = new TitleScreenTask();
        // A SPACE already held when the title appears must be released and
        // pressed again.
        KeyState[kKeySpace] = CheckHitKey(KIT_KEY_SPACE) ? 1 : 0;
        for (;;) {
            if (!KeepRunning()) {
                ShutDown();
                return 0;
            }
            UpdateKeyState();
            title->Update();
            ClsDrawScreen();
            ClsDx();
            title->Draw();
            Present();
            // Checked before WaitFrame, so the title's last, fully black frame has already been
            // presented.
            if (title->dead) break;
            WaitFrame();
        }
        BeginNewGame(map);
        // ESC or a closed window leaves ExitReason at 0, so back is false and the program shuts
        // down. A stage clear or a game over sets 1, which returns to the title.
        while (ExitReason == 0 && KeepRunning()) {
            UpdatePlayFrame(map);
            DrawPlayFrame();
            WaitFrame();
        }
        bool back = ExitReason == 1;
        EndPlay(map);
        if (!back) break;
    }
    ShutDown();
    return 0;
}

}  // namespace oskvald
