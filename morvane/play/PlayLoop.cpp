/*
 * Runs a game as one loop with three states: game over, paused and playing. Each play frame
 * collides, removes the dead, then updates and rebuilds the groups. It draws only on frames the
 * frame-skip setting lets through, ticks the timer every 60th frame and busy-waits to a 1/60 s
 * deadline. Esc or closing the window ends the loop from any state.
 */
#include "play/PlayLoop.h"

#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/Input.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "objects/Collision.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

// About 16666.67 microseconds, one frame at 60 per second.
constexpr double kFrameMicros = 1000000.0 / 60.0;

bool ShouldLeave() { return ProcessMessage() != 0 || CheckHitKey(KIT_KEY_ESCAPE) != 0; }

}  // namespace

void DrawPlayFrame() {
    ClsDrawScreen();
    DrawMap();
    DrawObjects();
    DrawHud();
    ScreenFlip();
}

double NextFrameDeadline(long long frameStart) {
    // Not in single precision: a float target loses whole milliseconds once
    // the timer value is large.
    return static_cast<double>(frameStart) + kFrameMicros;
}

void TickTimer() {
    if (timeLeft[0] == 0 && timeLeft[1] == 0) {
        // At 0:00 the timer stays put and each tick forces the player's hp to 0; the objectCount
        // check keeps Player() from reading an empty list.
        if (objectCount > 0) Player().hp = 0;
    } else if (timeLeft[1] == 0) {
        // Seconds borrow from the other field: 2:00 becomes 1:59.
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
            // Game logic runs every frame, but only every nth frame is drawn, with n taken from
            // DrawGateInterval.
            if (frameCounter % DrawGateInterval(GameSettings.frameSkip) == 0) DrawPlayFrame();
            frameCounter += 1;
            if (frameCounter % 60 == 0) TickTimer();
            const double deadline = NextFrameDeadline(frameStart);
            while (static_cast<double>(GetNowHiPerformanceCount()) < deadline) {}
            // frameStart is read after the wait, so the next frame's 1/60 s covers its input,
            // logic and drawing.
            frameStart = GetNowHiPerformanceCount();
            // Pause is read after the frame, so the frame on which it is pressed still runs in
            // full.
            if (NewlyPressed(pause)) paused = true;
        }
        // ShouldLeave also pumps window messages once per loop pass.
        if (ShouldLeave()) return 0;
    }
}

}  // namespace morvane
