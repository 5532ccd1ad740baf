/*
 * Runs a goblin that waits hidden and facing the player (0) until x + 8 - PlayerPosition[0] falls
 * below param. It then leaps under gravity (1), lands on a narrower walking sprite and walks
 * towards the player, turning at steps of over 3 pixels (2). On death it pops up, blinks and falls
 * off the screen (5).
 */
#include "actors/WoodGoblinTask.h"

#include <cmath>

#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"

namespace oskvald {

WoodGoblinTask::WoodGoblinTask(MapData* m, const MapObject& record) : Character(record) {
    map = m;
    graph = charGHandle::GetCharGraph("goblin2");
    // The record's width picks the leap; the sprite is 48 x 48 while hidden.
    speedX = record.w == 1 ? -1.5 : (record.w == 2 ? 1.0 : 0.0);
    width = height = 48;
    hitX = 16;
    hitY = 4;
    hitWidth = 16;
    hitHeight = 38;
    turn = 1;
    drawLayer = 11;
    AppendToGroup(kGroupEnemy);
}

void WoodGoblinTask::Update() {
    if (hitReceived > 0) life -= hitReceived;
    hitReceived = -1;
    const double px = PlayerPosition[0];
    if (life <= 0 && state < 5) {
        cellX = 96;
        cellY = 48;
        width = 32;
        x += 8;
        hitShape = kShapeNone;
        speedX = -speedX;
        frame = 0;
        speedY = -3.0;
        PlaySE(kSeBeat);
        state = 5;
    }
    switch (state) {
        case 0:
            turn = px <= x + 8 ? 1 : 0;
            if (x + 8 - px < param) {
                speedY = -4.0;
                frame = 0;
                cellX = 48;
                state = 1;
            }
            break;
        case 1:
            // Gravity adds 0.3 a frame and stops once the speed reaches 6. Starting from -4, the
            // goblin rises for 13 frames.
            if (speedY < 6) speedY += 0.3;
            if (y + height >= map->GetGroundHeight(x + width / 2)) {
                cellX = 0;
                cellY = 48;
                width = 32;
                // Going from 48 to 32 wide, moving 8 to the right keeps the centre at the old x +
                // 24.
                x += 8;
                speedY = 0;
                y = map->GetGroundHeight(x + 16) - height;
                if (px > x) {
                    speedX = 2.0;
                    turn = 0;
                } else {
                    speedX = -2.0;
                    turn = 1;
                }
                frame = 0;
                state = 2;
            }
            break;
        case 2:
            y = map->GetGroundHeight(x + width / 2) - height;
            if (std::fabs(map->GetGroundHeight(x + width / 2 + speedX) - (y + height)) > 3) {
                speedX = -speedX;
                turn = turn ? 0 : 1;
            }
            cellX = ((frame / 6) % 4) * 32;
            if (cellX == 96) cellX = 32;
            if (CameraX > x + width + 16 || x > CameraX + 320) dead = 1;
            break;
        case 5:
            speedY += 0.3;
            drawLayer = (frame % 4) < 2 ? 0 : 11;
            if (y > CameraY + 240) dead = 1;
            break;
    }
    // While hidden it stays still; its position changes only after the leap.
    if (state > 0) {
        x += speedX;
        y += speedY;
    }
    // The hit box offsets follow the sprite row: row 0 is the 48-wide hiding pose and row 48 is
    // the 32-wide walking pose.
    if (cellY == 0) {
        hitX = 16;
        hitY = 4;
    } else {
        hitX = 8;
        hitY = 6;
    }
    ++frame;
    JoinDrawList();
}

}  // namespace oskvald
