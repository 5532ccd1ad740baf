#include "play/PlayLoop.h"

#include "app/GameSettings.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "objects/ObjectLists.h"
#include "play/Collision.h"
#include "stage/TileMap.h"

namespace morvane {

uint32_t inputState = 0;
uint32_t previousInput = 0;
int32_t frameCounter = 0;
uint8_t timeLeft[2] = {5, 0};
uint8_t gameOver = 0;

namespace {

constexpr double kFrameMicros = 1000000.0 / 60.0;

struct KeyBinding {
    int scanCode;
    const uint32_t* mask;  // a setting, read at each poll
    uint32_t bits;         // used when mask is null
};

void DrawPlayFrame() {
    ClsDrawScreen();
    DrawMap();
    DrawObjects();
    DrawHud();
    ScreenFlip();
}

bool ShouldLeave() { return ProcessMessage() != 0 || CheckHitKey(KIT_KEY_ESCAPE) != 0; }

}  // namespace

void ReadInput() {
    const KeyBinding keys[] = {
        {KIT_KEY_LEFT, nullptr, kInputLeft},
        {KIT_KEY_RIGHT, nullptr, kInputRight},
        {KIT_KEY_DOWN, nullptr, kInputDown},
        {KIT_KEY_UP, nullptr, kInputUp},
        {KIT_KEY_Z, &GameSettings.attackMask, 0},
        {KIT_KEY_X, &GameSettings.jumpMask, 0},
        {KIT_KEY_A, &GameSettings.weaponLMask, 0},
        {KIT_KEY_S, &GameSettings.weaponRMask, 0},
        {KIT_KEY_SPACE, &GameSettings.pauseMask, 0},
    };
    previousInput = inputState;
    inputState = static_cast<uint32_t>(GetJoypadInputState(1));
    for (const KeyBinding& k : keys) {
        if (CheckHitKey(k.scanCode) != 0) inputState |= k.mask != nullptr ? *k.mask : k.bits;
    }
}

double NextFrameDeadline(long long frameStart) {
    // Not in single precision: a float target loses whole milliseconds once
    // the timer value is large.
    return static_cast<double>(frameStart) + kFrameMicros;
}

void TickTimer() {
    if (timeLeft[0] == 0 && timeLeft[1] == 0) {
        if (objectCount > 0) Player().hp = 0;
    } else if (timeLeft[1] == 0) {
        timeLeft[1] = 59;
        timeLeft[0] -= 1;
    } else {
        timeLeft[1] -= 1;
    }
}

int RunPlayLoop() {
    bool paused = false;
    // The first frame is not delayed: the pacing point starts at 0.
    long long frameStart = 0;
    for (;;) {
        ReadInput();
        const uint32_t pause = GameSettings.pauseMask;
        if (gameOver == 1) {
            ClsDrawScreen();
            DrawFontText("GAME OVER", 115, 112);
            if (NewlyPressed(pause) || NewlyPressed(GameSettings.attackMask)) return 1;
            ScreenFlip();
        } else if (paused) {
            DrawFontText("-PAUSE-", 125, 96);  // over the last picture, not cleared
            ScreenFlip();
            if (NewlyPressed(pause)) paused = false;
        } else {
            CollideObjects();
            RemoveDeadObjects();
            UpdateObjects();
            if (frameCounter % DrawGateInterval(GameSettings.frameSkip) == 0) DrawPlayFrame();
            frameCounter += 1;
            if (frameCounter % 60 == 0) TickTimer();
            const double deadline = NextFrameDeadline(frameStart);
            while (static_cast<double>(GetNowHiPerformanceCount()) < deadline) {
            }
            frameStart = GetNowHiPerformanceCount();
            if (NewlyPressed(pause)) paused = true;
        }
        if (ShouldLeave()) return 0;
    }
}

}  // namespace morvane
