/*
 * Holds the game's shared globals and the routines that reset them, take the keyboard snapshot
 * each frame and apply the chosen screen mode. ResetStageStatus restores only the per-stage
 * fields. ResetForNewRun restores every global, including input, the tune name and the graphic
 * handles. KeyPressed in the header depends on UpdateKeyState copying the previous state before it
 * reads the new one.
 */
#include "engine/GameState.h"

#include <algorithm>
#include <iterator>

#include "engine/Character.h"
#include "kit/DxLib.h"

namespace oskvald {

int CameraX = 0, CameraY = 0;
double PlayerPosition[2] = {0.0, 0.0};
uint8_t PlayerTurn = 0;
double CameraFollowY = 120.0;
int8_t CurrentLife = 3;
int8_t PlayerStock = 3;
uint8_t RestartRequest = 0;
uint8_t AreaChangeRequest = 0;
uint8_t Paused = 0;
int ExitReason = 0;
uint8_t InputEnabled = 1;
int TileClock = 0;
uint8_t KeyState[256] = {};
uint8_t PreviousKeyState[256] = {};
char CurrentTune[64] = "";
int ScreenMode = 3, AppliedScreenMode = 3;
int OffscreenGraph = 0;
int FontGraph = 0;
int CommonHandles[11] = {};

namespace {
// Only these six keys get their previous state copied and get zeroed when input is off, so
// KeyPressed edge detection works just for them.
constexpr int kGameKeys[6] = {kKeyDown, kKeyLeft, kKeyRight, kKeyUp, kKeySpace, kKeyF4};
}

void ResetStageStatus(int reason) {
    PlayerPosition[0] = PlayerPosition[1] = 0.0;
    CameraX = CameraY = 0;
    CameraFollowY = 120.0;
    PlayerTurn = 0;
    CurrentLife = 3;
    RestartRequest = 0;
    // Only reasons 0 and 1 refill the stock; any other reason keeps the current count.
    if (reason == 0 || reason == 1) PlayerStock = 3;
}

void ResetForNewRun() {
    Character::DeleteAllTasks();
    ClearDrawLists();
    CameraX = CameraY = 0;
    PlayerPosition[0] = PlayerPosition[1] = 0.0;
    PlayerTurn = 0;
    CameraFollowY = 120.0;
    CurrentLife = 3;
    PlayerStock = 3;
    RestartRequest = 0;
    AreaChangeRequest = 0;
    Paused = 0;
    ExitReason = 0;
    InputEnabled = 1;
    TileClock = 0;
    std::fill(std::begin(KeyState), std::end(KeyState), 0);
    std::fill(std::begin(PreviousKeyState), std::end(PreviousKeyState), 0);
    CurrentTune[0] = '\0';
    ScreenMode = AppliedScreenMode = 3;
    OffscreenGraph = 0;
    FontGraph = 0;
    std::fill(std::begin(CommonHandles), std::end(CommonHandles), 0);
}

void UpdateKeyState() {
    // Copied before the new read, so a key held over several frames makes KeyPressed true on the
    // first frame only.
    for (int key : kGameKeys) PreviousKeyState[key] = KeyState[key];
    if (InputEnabled) {
        char keys[256] = {};
        GetAllKeyStates(keys);
        for (int i = 0; i < 256; ++i) KeyState[i] = static_cast<uint8_t>(keys[i]);
    } else {
        // Keys outside the six keep their last values while input is disabled.
        for (int key : kGameKeys) KeyState[key] = 0;
    }
}

void ApplyScreenMode() {
    if (ScreenMode == 3)
        SetGraphMode(640, 480, 16, 60);
    else
        SetGraphMode(320, 240, 16, 60);
    // Mode 2 asks for full screen; if that switch returns an error, windowed mode is requested
    // instead.
    int windowed = (ScreenMode == 2) ? 0 : 1;
    if (ChangeWindowMode(windowed) != 0) ChangeWindowMode(1);
    AppliedScreenMode = ScreenMode;
}

}  // namespace oskvald
