/*
 * Walks a goblin along the ground at 0.8 pixels a frame and snaps it to the ground height every
 * frame. On death it knocks the goblin away from the player in a falling arc until it leaves the
 * screen.
 */
#include "actors/GoblinTask.h"

#include <cmath>

#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"

namespace oskvald {

GoblinTask::GoblinTask(MapData* m, const MapObject& record) : Character(record) {
    map = m;
    graph = charGHandle::GetCharGraph("goblin");
    hitX = 8;
    hitY = 8;
    hitWidth = 16;
    hitHeight = 38;
    drawLayer = 11;
    // Horizontal speed, towards the middle of the screen.
    param = (x - CameraX < 160) ? 0.8 : -0.8;
    AppendToGroup(kGroupEnemy);
}

void GoblinTask::Update() {
    if (hitReceived > 0) life -= hitReceived;
    if (life > 0) {
        y = map->GetGroundHeight(x + 16) - 48;
        // Steps of more than three pixels either way turn it round.
        if (std::fabs(map->GetGroundHeight(x + 16 + param) - (y + 48)) > 3) param = -param;
        turn = param < 0 ? 1 : 0;
        // The walk cycle is 0, 32, 64, 32, with each cell held 12 frames; cell 96 is kept for the
        // struck pose.
        cellX = ((frame / 12) % 4) * 32;
        if (cellX == 96) cellX = 32;
        x += param;
    } else {
        // A cellX below 96 marks the first frame after death, so this setup runs only once.
        if (cellX < 96) {
            cellX = 96;
            hitShape = kShapeNone;
            param = PlayerPosition[0] > x ? -2.0 : 2.0;
            value = -3.0;
            PlaySE(kSeBeat);
        }
        // value is the vertical speed: it starts at -3 and gains 0.3 of gravity each frame.
        value += 0.3;
        x += param;
        drawLayer = (frame % 4) < 2 ? 0 : 11;
        y += value;
    }
    if (x - CameraX < -48 || x - CameraX > 336 || y - CameraY > 240) dead = 1;
    ++frame;
    JoinDrawList();
}

}  // namespace oskvald
