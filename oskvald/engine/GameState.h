// Game state shared by the tasks and the main loop.
#pragma once

#include <cstdint>

namespace oskvald {

extern int CameraX, CameraY;
extern double PlayerPosition[2];
extern uint8_t PlayerTurn;
extern double CameraFollowY;
extern int8_t CurrentLife;
extern int8_t PlayerStock;
extern uint8_t RestartRequest;
extern uint8_t AreaChangeRequest;
extern uint8_t Paused;
extern int ExitReason;
extern uint8_t InputEnabled;
extern int TileClock;
extern uint8_t KeyState[256];
extern uint8_t PreviousKeyState[256];
extern char CurrentTune[64];
extern int ScreenMode, AppliedScreenMode;
extern int OffscreenGraph;
extern int FontGraph;
extern int CommonHandles[11];

constexpr int kPlayerSheet = 9;
constexpr int kSystemSheet = 10;

constexpr int kKeyDown = 208, kKeyLeft = 203, kKeyRight = 205, kKeyUp = 200;
constexpr int kKeySpace = 57, kKeyF4 = 62;

void ResetStageStatus(int reason);
// A new run of the game inside the same process, as the tests start one:
// deletes every task, empties the draw lists and sets every global above
// back to its value at process start.
void ResetForNewRun();
// Keyboard snapshot: the six game keys' previous state, then the table.
void UpdateKeyState();
inline bool KeyPressed(int key) { return KeyState[key] == 1 && PreviousKeyState[key] == 0; }
inline bool KeyDown(int key) { return KeyState[key] == 1; }
void ApplyScreenMode();

}  // namespace oskvald
