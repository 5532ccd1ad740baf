/*
 * Changes room by capturing the map before and after LoadStage as two off-screen pictures, then
 * sliding them past each other frame by frame. Meanwhile the player and the held weapon move by
 * (dx, dy) in equal steps. Every other object is discarded as left behind before the switch.
 */
#include "scenes/RoomChange.h"

#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

void MoveAndDraw(GameObject& obj, double stepX, double stepY) {
    // The result is truncated each frame, and the fractional part is not carried over to the next
    // step.
    obj.x = static_cast<int16_t>(static_cast<int>(obj.x + stepX));
    obj.y = static_cast<int16_t>(static_cast<int>(obj.y + stepY));
    obj.Draw();
}

}  // namespace

void DrawRoomTransition(int oldScreen, int newScreen, int16_t slideX, int16_t slideY, int16_t dx,
                        int16_t dy, uint8_t steps) {
    if (steps == 0) return;  // nothing to interpolate over
    const double n = steps;
    // With 16 steps, a dx of 64 moves the player 4 pixels per frame.
    const double stepX = dx / n, stepY = dy / n;
    // i runs up to steps inclusive, so steps + 1 frames are shown, and the last one shows the new
    // room at offset 0.
    for (int i = 0; i <= steps; ++i) {
        ProcessMessage();
        const double ox = i * slideX / n, oy = i * slideY / n;
        DrawGraph(static_cast<int>(ox), static_cast<int>(oy), oldScreen, 0);
        DrawGraph(static_cast<int>(ox - slideX), static_cast<int>(oy - slideY), newScreen, 0);
        MoveAndDraw(Player(), stepX, stepY);
        MoveAndDraw(HeldWeapon(), stepX, stepY);
        DrawHud();
        ScreenFlip();
        ClsDrawScreen();
    }
}

void ChangeRoom(uint8_t stage, uint8_t direction, int16_t newScrollX, int16_t newScrollY,
                int16_t dx, int16_t dy) {
    int16_t slideX = 0, slideY = 0;
    switch (direction) {
        // Direction 0 slides the old room out to x 320 while the new room comes in from -320.
        case 0: slideX = 320; break;
        case 1: slideX = -320; break;
        case 2: slideY = -240; break;
        case 3: slideY = 240; break;
        default: break;  // no slide: the new room simply replaces the old
    }
    // Entries 0 and 1, the player and the held weapon, stay; the rest are removed at the next
    // removal pass.
    DiscardObjectsForSceneChange(2);
    const int oldScreen = MakeGraph(320, 240);
    const int newScreen = MakeGraph(320, 240);
    DrawMap();
    GetDrawScreenGraph(0, 0, 320, 240, oldScreen);

    LoadStage(stage);
    // Both scroll values are set equal, so MoveWithScroll sees no scroll change on the new room's
    // first frame.
    scrollX = frameScrollX = newScrollX;
    scrollY = frameScrollY = newScrollY;
    DrawMap();
    DrawMap();
    GetDrawScreenGraph(0, 0, 320, 240, newScreen);

    DrawRoomTransition(oldScreen, newScreen, slideX, slideY, dx, dy, kRoomSlideSteps);
    DeleteGraph(oldScreen);
    DeleteGraph(newScreen);
}

}  // namespace morvane
